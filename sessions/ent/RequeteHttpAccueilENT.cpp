/*
 * Builds the XML welcome document of a parent or a pupil and, when the product option asks for it,
 * also writes it to a file under the program folder. ComposerAccueilENT is the way in: it loads
 * the bounds of the school year, then has ComposerPages append four sections per pupil to one
 * growing string. Those bounds are members that Borner and ComposerCompetences read, so the
 * section methods depend on ComposerAccueilENT having run first. Rows come from FDonnees, while
 * filtering, sorting and cutting happen here. LienPageAccueilENT supplies the function that turns
 * a page description into the link carried by the "page" attributes.
 */
#include "sessions/ent/RequeteHttpAccueilENT.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "foundation/base/BaseXi.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/serialisation/FluxTexte.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/formatage/DateHeure.h"
#include "http/espaces/FichierDansDossier.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "sessions/reponses/UtilitaireHttpPage.h"

namespace calvane {

namespace {

using O = TypeGenreOngletInternet;

// Keeps the day and drops the time: 5 March 2024 at 08:05 gives "2024-03-05". The zero padding
// keeps the width fixed at ten characters for four-digit years, which fits the buffer.
std::string DateAccueilENT(TDateTime ADate) {
  const TypeDateHeureDecodee d = DecoderDateHeure(ADate);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%04d-%02d-%02d", d.Annee, d.Mois, d.Jour);
  return texte;
}

// Appends the time to the day with no time zone, so 5 March 2024 at 08:05 gives
// "2024-03-05T08:05:00".
std::string DateHeureAccueilENT(TDateTime ADate) {
  const TypeDateHeureDecodee d = DecoderDateHeure(ADate);
  char texte[16];
  std::snprintf(texte, sizeof texte, "T%02d:%02d:%02d", d.Heure, d.Minute, d.Seconde);
  return DateAccueilENT(ADate) + texte;
}

// Lines of the document, indented by two spaces per level.
void LigneAccueilENT(std::string& ATexte, int ANiveau, std::string_view ALigne) {
  // ANiveau must not be negative, since the cast to size_t would turn it into an enormous length.
  ATexte.append(static_cast<size_t>(ANiveau) * 2, ' ');
  ATexte += ALigne;
  ATexte += '\n';
}

// An empty value still yields an element, as in "<Motif/>"; callers that want it left out test for
// emptiness themselves. The value is escaped here, so pass raw text, whereas ANom is written as it
// stands.
void ElementAccueilENT(std::string& ATexte, int ANiveau, std::string_view ANom,
                       std::string_view AValeur) {
  std::string ligne = "<" + std::string(ANom);
  if (AValeur.empty()) {
    ligne += "/>";
  } else {
    ligne += ">" + EchapperXml(AValeur, false) + "</" + std::string(ANom) + ">";
  }
  LigneAccueilENT(ATexte, ANiveau, ligne);
}

void BooleenAccueilENT(std::string& ATexte, int ANiveau, std::string_view ANom, bool AValeur) {
  ElementAccueilENT(ATexte, ANiveau, ANom, AValeur ? "true" : "false");
}

// AAttributPage is pasted straight after the name, so it must start with a space and be escaped
// already, which is the form AttributPage returns. When empty, it leaves a plain opening tag.
void OuvrirAccueilENT(std::string& ATexte, int ANiveau, std::string_view ANom,
                      const std::string& AAttributPage = {}) {
  LigneAccueilENT(ATexte, ANiveau, "<" + std::string(ANom) + AAttributPage + ">");
}

// Nothing tracks the open elements: the name and level must repeat those given to
// OuvrirAccueilENT, or the document is no longer well formed.
void FermerAccueilENT(std::string& ATexte, int ANiveau, std::string_view ANom) {
  LigneAccueilENT(ATexte, ANiveau, "</" + std::string(ANom) + ">");
}

// Nature 1 is written as an attachment and any other value as a web site. The element holds just
// the label, and an empty list writes nothing.
void DocumentsAccueilENT(std::string& ATexte, int ANiveau,
                         const std::vector<TypeDocumentJointAccueilENT>& ADocuments) {
  for (const TypeDocumentJointAccueilENT& document : ADocuments)
    ElementAccueilENT(ATexte, ANiveau, document.Nature == 1 ? "PieceJointe" : "SiteInternet",
                      document.Libelle);
}

void NiveauAccueilENT(std::string& ATexte, int ANiveau, const TypeNiveauAccueilENT& ANiveauAcq) {
  OuvrirAccueilENT(ATexte, ANiveau, "NiveauDAcquisition");
  ElementAccueilENT(ATexte, ANiveau + 1, "Genre", std::to_string(ANiveauAcq.Genre));
  ElementAccueilENT(ATexte, ANiveau + 1, "Libelle", ANiveauAcq.Libelle);
  FermerAccueilENT(ATexte, ANiveau, "NiveauDAcquisition");
}

}  // namespace

// An empty program folder falls back to DossierProgramme(). The link function may be null, in
// which case the elements carry no "page" attribute.
TRequeteHttpAccueilENT::TRequeteHttpAccueilENT(TRef<IDonneesAccueilENT> ADonnees,
                                               TypeLienPage ALienPage,
                                               std::string ADossierProgramme,
                                               TypeAujourdhui AAujourdhui)
    : FDonnees(std::move(ADonnees)),
      FLienPage(std::move(ALienPage)),
      FDossierProgramme(ADossierProgramme.empty() ? DossierProgramme()
                                                  : std::move(ADossierProgramme)),
      FAujourdhui(std::move(AAujourdhui)) {
  // The default clock is floored to a whole day because the methods below count in days and take
  // "aujourdhui + 1" as next midnight. A supplied clock is used as it is, so it should return a
  // whole day too.
  if (!FAujourdhui) FAujourdhui = [] { return std::floor(TUtilitaireDateTime::Maintenant()); };
}

// ARacine is the name of the root element, so the parent document goes to
// "/wwwroot/AccueilENT/Parent.xml" under the program folder.
std::string TRequeteHttpAccueilENT::NomFichierAccueilENT(const std::string& ARacine) const {
  return FDossierProgramme + "/wwwroot/AccueilENT/" + ARacine + ".xml";
}

// Returns the whole attribute with its leading space, ready for OuvrirAccueilENT. Without a link
// function, or when the link comes back empty, the result is empty and the attribute is missing
// rather than blank.
std::string TRequeteHttpAccueilENT::AttributPage(const TypePageAccueilENT& APage) const {
  if (!FLienPage) return {};
  const std::string lien = FLienPage(APage);
  return lien.empty() ? std::string() : " page=\"" + EchapperXml(lien, true) + "\"";
}

// std::clamp is undefined when its lower bound exceeds the upper one, hence the std::max: if the
// last date precedes the first, the result is the first date. With a year starting on 1 September,
// 28 August becomes 1 September.
TDateTime TRequeteHttpAccueilENT::Borner(TDateTime ADate) const {
  return std::clamp(ADate, FPremiereDate, std::max(FPremiereDate, FDerniereDate));
}

// Returns an empty string, and writes no file, for any space other than the two handled or when
// there is no data source. This is the one null test on FDonnees, which the section methods then
// use directly.
std::string TRequeteHttpAccueilENT::ComposerAccueilENT(TypeGenreEspace AEspace,
                                                       uint32_t AUtilisateur) {
  if ((AEspace != Espace_Parent && AEspace != Espace_Eleve) || !FDonnees) return {};
  // Read again at each call and before any section is composed, since Borner and the date filter
  // of ComposerCompetences rely on both fields.
  FPremiereDate = FDonnees->PremiereDateAnnee();
  FDerniereDate = FDonnees->DerniereDateAnnee();
  const std::string racine = AEspace == Espace_Parent ? "Parent" : "Eleve";
  const std::string espaceDeNoms(KEspaceDeNomsAccueilENT);
  std::string texte = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The schemaLocation value is a pair separated by a space: the namespace, then the schema file
  // named after the root, such as "Parent.xsd".
  LigneAccueilENT(texte, 0,
                  "<" + racine + " xmlns=\"" + espaceDeNoms +
                      "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                      "xsi:schemaLocation=\"" +
                      espaceDeNoms + " " + racine + ".xsd\">");
  // AUtilisateur is a responsible person here, so the sections are repeated per child inside an
  // "Eleve" element, one level deeper. In the other branch it is the pupil's own row and the
  // sections sit directly under the root. A parent without children gets a root with no "Eleve" in
  // it.
  if (AEspace == Espace_Parent) {
    for (const TypeEnfantAccueilENT& enfant : FDonnees->Enfants(AUtilisateur)) {
      OuvrirAccueilENT(texte, 1, "Eleve");
      ElementAccueilENT(texte, 2, "Nom", enfant.Nom);
      ElementAccueilENT(texte, 2, "Prenom", enfant.Prenom);
      ElementAccueilENT(texte, 2, "IdentifiantCalvane", enfant.IdentifiantCalvane);
      ComposerPages(texte, AEspace, enfant.Numero, 2);
      FermerAccueilENT(texte, 1, "Eleve");
    }
  } else {
    ComposerPages(texte, AEspace, AUtilisateur, 1);
  }
  FermerAccueilENT(texte, 0, racine);

  // The options extension may be absent; the document is then just returned, without being
  // published.
  TRef<IOptionsProduitEspaces> options =
      TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
  if (options && options->Option("AccueilENT")) {
    // Written aside and renamed, so that a reader of the published folder never sees half a file.
    namespace fs = std::filesystem;
    const fs::path fichier(NomFichierAccueilENT(racine));
    std::error_code erreur;
    // The error_code overloads keep file system failures from throwing, so publication cannot
    // prevent the text from being returned.
    fs::create_directories(fichier.parent_path(), erreur);
    const fs::path provisoire = fichier.string() + ".tmp";
    {
      // The enclosing block ends the stream's life, so the file is closed before it is renamed.
      std::ofstream flux(provisoire, std::ios::binary | std::ios::trunc);
      flux << texte;
    }
    // The rename replaces the previously published file. If it fails, the temporary file is
    // removed and the older one stays in place.
    fs::rename(provisoire, fichier, erreur);
    if (erreur) fs::remove(provisoire, erreur);
  }
  return texte;
}

// The call order is the order of the sections in the document. AEleve is a pupil's row in both
// spaces, and ANiveau is the indentation of the section elements.
void TRequeteHttpAccueilENT::ComposerPages(std::string& ATexte, TypeGenreEspace AEspace,
                                           uint32_t AEleve, int ANiveau) {
  ComposerReleve(ATexte, AEspace, AEleve, ANiveau);
  ComposerCompetences(ATexte, AEspace, AEleve, ANiveau);
  ComposerCahierDeTextes(ATexte, AEspace, AEleve, ANiveau);
  ComposerVieScolaire(ATexte, AEspace, AEleve, ANiveau);
}

void TRequeteHttpAccueilENT::ComposerReleve(std::string& ATexte, TypeGenreEspace AEspace,
                                            uint32_t AEleve, int ANiveau) {
  const TDateTime aujourdhui = FAujourdhui();
  std::vector<TypeDevoirAccueilENT> devoirs;
  // Comparing with tomorrow's midnight keeps whatever is published at any time today: if today is
  // 45000, a publication date of 45000.6 passes and 45001 does not.
  for (TypeDevoirAccueilENT& devoir : FDonnees->Devoirs(AEleve))
    if (devoir.EleveANote && devoir.DatePublication < aujourdhui + 1) devoirs.push_back(devoir);
  // Sorts by publication date, although the date written below is that of the assignment itself.
  // The stable sort leaves equal dates in the order the data source gave.
  std::stable_sort(devoirs.begin(), devoirs.end(), [](const auto& AGauche, const auto& ADroite) {
    return AGauche.DatePublication > ADroite.DatePublication;
  });
  // The cut must follow the sort, so that the most recently published ones are those kept.
  if (devoirs.size() > KNombreDevoirsAccueilENT) devoirs.resize(KNombreDevoirsAccueilENT);

  OuvrirAccueilENT(ATexte, ANiveau, "PageReleveDeNotes");
  ElementAccueilENT(ATexte, ANiveau + 1, "Titre", "Relevé de notes");
  for (const TypeDevoirAccueilENT& devoir : devoirs) {
    TypePageAccueilENT page;
    page.Espace = AEspace;
    // The link opens the report tab when the period belongs to the class, and the home tab
    // otherwise.
    page.Onglet = devoir.PeriodeDeLaClasse ? O::Onglet_Releve : O::Onglet_Accueil;
    page.Membre = AEleve;
    page.Periode = devoir.Periode;
    OuvrirAccueilENT(ATexte, ANiveau + 1, "Devoir", AttributPage(page));
    ElementAccueilENT(ATexte, ANiveau + 2, "Note", devoir.Note);
    ElementAccueilENT(ATexte, ANiveau + 2, "Bareme", devoir.Bareme);
    ElementAccueilENT(ATexte, ANiveau + 2, "Matiere", devoir.Matiere);
    ElementAccueilENT(ATexte, ANiveau + 2, "Date", DateAccueilENT(devoir.Date));
    FermerAccueilENT(ATexte, ANiveau + 1, "Devoir");
  }
  FermerAccueilENT(ATexte, ANiveau, "PageReleveDeNotes");
}

void TRequeteHttpAccueilENT::ComposerCompetences(std::string& ATexte, TypeGenreEspace AEspace,
                                                 uint32_t AEleve, int ANiveau) {
  std::vector<TypeAcquisitionAccueilENT> niveaux;
  const TDateTime aujourdhui = FAujourdhui();
  for (TypeAcquisitionAccueilENT& niveau : FDonnees->Acquisitions(AEleve)) {
    // Other kinds are dropped. The names chosen further down show how these four are written: 5 as
    // "Evaluation", 3 and 4 as "Item", 2 as "Domaine".
    const bool genreRetenu = niveau.GenreElement == 5 || niveau.GenreElement == 3 ||
                             niveau.GenreElement == 4 || niveau.GenreElement == 2;
    // As for grades, an assessment shows only once published, and never when private.
    const bool visible =
        niveau.GenreElement != 5 || (!niveau.Prive && niveau.DatePublication < aujourdhui + 1);
    // The privacy and publication tests apply to kind 5 alone, but the date test applies to all
    // four, keeping out results from before the current school year.
    if (genreRetenu && visible && niveau.Date >= FPremiereDate) niveaux.push_back(niveau);
  }
  std::stable_sort(niveaux.begin(), niveaux.end(), [](const auto& AGauche, const auto& ADroite) {
    return AGauche.Date > ADroite.Date;
  });
  // The cut stands between the two sorts on purpose: it keeps the newest results of all kinds
  // together, and the stable sort by rank then preserves their date order. With a limit of 2, a
  // domain of 3 March, an item of 2 March and an assessment of 1 March would leave the item, then
  // the domain.
  if (niveaux.size() > KNombreAcquisitionsAccueilENT) niveaux.resize(KNombreAcquisitionsAccueilENT);
  // Assessments first, then items and sub-items, then domains; newest first within each.
  const auto rang = [](int32_t AGenre) { return AGenre == 5 ? 0 : AGenre == 2 ? 2 : 1; };
  std::stable_sort(niveaux.begin(), niveaux.end(), [&](const auto& AGauche, const auto& ADroite) {
    return rang(AGauche.GenreElement) < rang(ADroite.GenreElement);
  });

  OuvrirAccueilENT(ATexte, ANiveau, "PageCompetences");
  ElementAccueilENT(ATexte, ANiveau + 1, "Titre", "Compétences");
  for (const TypeAcquisitionAccueilENT& niveau : niveaux) {
    TypePageAccueilENT page;
    page.Espace = AEspace;
    page.Onglet = O::Onglet_Competences_Releve;
    page.Membre = AEleve;
    page.Palier = niveau.Palier;
    page.Pilier = niveau.Pilier;
    page.Service = niveau.Service;
    const int genre = rang(niveau.GenreElement);
    const char* nom = genre == 0 ? "Evaluation" : genre == 1 ? "Item" : "Domaine";
    OuvrirAccueilENT(ATexte, ANiveau + 1, nom, AttributPage(page));
    ElementAccueilENT(ATexte, ANiveau + 2, "Competence", niveau.Competence);
    if (genre == 0) ElementAccueilENT(ATexte, ANiveau + 2, "Item", niveau.Item);
    ElementAccueilENT(ATexte, ANiveau + 2, "Intitule", niveau.Intitule);
    // For items an empty subject is left out, while assessments and domains get an empty "Matiere"
    // element.
    if (genre != 1 || !niveau.Matiere.empty())
      ElementAccueilENT(ATexte, ANiveau + 2, "Matiere", niveau.Matiere);
    NiveauAccueilENT(ATexte, ANiveau + 2, niveau.Niveau);
    // Items show their date only if the level is flagged as dated; the other two kinds show it in
    // every case.
    if (genre != 1 || niveau.Niveau.EstDate)
      ElementAccueilENT(ATexte, ANiveau + 2, "Date", DateAccueilENT(niveau.Date));
    FermerAccueilENT(ATexte, ANiveau + 1, nom);
  }
  FermerAccueilENT(ATexte, ANiveau, "PageCompetences");
}

void TRequeteHttpAccueilENT::ComposerCahierDeTextes(std::string& ATexte, TypeGenreEspace AEspace,
                                                    uint32_t AEleve, int ANiveau) {
  const TDateTime aujourdhui = FAujourdhui();
  // Seven days ending today, kept inside the school year: on the third day of the year the window
  // starts on the first day, not in the previous year.
  const TDateTime debut = Borner(aujourdhui - 6);
  const TDateTime fin = Borner(aujourdhui);
  TypePageAccueilENT pageContenu;
  pageContenu.Espace = AEspace;
  pageContenu.Onglet = O::Onglet_CDT_Contenu;
  pageContenu.Membre = AEleve;
  // Copied once the space and pupil are set, so the two pages differ in their tab alone.
  TypePageAccueilENT pageTravail = pageContenu;
  pageTravail.Onglet = O::Onglet_CDT_TAF;

  OuvrirAccueilENT(ATexte, ANiveau, "PageCahierDeTextes");
  ElementAccueilENT(ATexte, ANiveau + 1, "Titre", "Cahier de textes");
  std::set<uint32_t> ecrits;
  for (const TypeCahierDeTextesAccueilENT& cahier :
       FDonnees->CahiersDeTextesDesCours(AEleve, debut, fin)) {
    // The order of the tests matters: a row number is recorded only after the date and visibility
    // tests pass, so a hidden lesson does not block a later visible one sharing the same row. The
    // floor compares whole days, whatever the hour of the lesson.
    if (std::floor(cahier.DateCours) < debut || !cahier.Visible ||
        !ecrits.insert(cahier.Numero).second)
      continue;
    OuvrirAccueilENT(ATexte, ANiveau + 1, "CahierDeTextes");
    ElementAccueilENT(ATexte, ANiveau + 2, "Matiere", cahier.Matiere);
    ElementAccueilENT(ATexte, ANiveau + 2, "Date", DateAccueilENT(cahier.DateCours));
    for (const TypeContenuCoursAccueilENT& contenu : cahier.Contenus) {
      OuvrirAccueilENT(ATexte, ANiveau + 2, "ContenuDeCours", AttributPage(pageContenu));
      if (!contenu.Titre.empty()) ElementAccueilENT(ATexte, ANiveau + 3, "Titre", contenu.Titre);
      if (!contenu.Categorie.empty())
        ElementAccueilENT(ATexte, ANiveau + 3, "Categorie", contenu.Categorie);
      if (!contenu.Descriptif.empty())
        ElementAccueilENT(ATexte, ANiveau + 3, "Descriptif", contenu.Descriptif);
      DocumentsAccueilENT(ATexte, ANiveau + 3, contenu.Documents);
      FermerAccueilENT(ATexte, ANiveau + 2, "ContenuDeCours");
    }
    FermerAccueilENT(ATexte, ANiveau + 1, "CahierDeTextes");
  }

  // The work due this week, grouped under the row it belongs to, each row once.
  const std::vector<TypeTravailAFaireAccueilENT> travaux =
      FDonnees->TravauxAFaire(AEleve, aujourdhui, aujourdhui + 6);
  // Kept apart from the set used for lessons, so one row may appear twice in the section: once
  // with its contents and once with its work.
  std::set<uint32_t> ecritsTravaux;
  for (const TypeTravailAFaireAccueilENT& travail : travaux) {
    // The number is recorded before the row is looked up, so a row that cannot be found is asked
    // for once and all its work is skipped.
    if (!ecritsTravaux.insert(travail.CahierDeTextes).second) continue;
    const std::optional<TypeCahierDeTextesAccueilENT> cahier =
        FDonnees->CahierDeTextes(travail.CahierDeTextes);
    if (!cahier) continue;
    OuvrirAccueilENT(ATexte, ANiveau + 1, "CahierDeTextes");
    ElementAccueilENT(ATexte, ANiveau + 2, "Matiere", cahier->Matiere);
    ElementAccueilENT(ATexte, ANiveau + 2, "Date", DateAccueilENT(cahier->DateCours));
    // Scans the whole list again because the work of one row need not be adjacent: rows 7, 9, 7
    // give one element for 7 with two pieces of work, then one for 9.
    for (const TypeTravailAFaireAccueilENT& duCahier : travaux) {
      if (duCahier.CahierDeTextes != travail.CahierDeTextes) continue;
      OuvrirAccueilENT(ATexte, ANiveau + 2, "TravailAFaire", AttributPage(pageTravail));
      if (!duCahier.Descriptif.empty())
        ElementAccueilENT(ATexte, ANiveau + 3, "Descriptif", duCahier.Descriptif);
      ElementAccueilENT(ATexte, ANiveau + 3, "PourLe", DateAccueilENT(duCahier.PourLe));
      DocumentsAccueilENT(ATexte, ANiveau + 3, duCahier.Documents);
      FermerAccueilENT(ATexte, ANiveau + 2, "TravailAFaire");
    }
    FermerAccueilENT(ATexte, ANiveau + 1, "CahierDeTextes");
  }
  FermerAccueilENT(ATexte, ANiveau, "PageCahierDeTextes");
}

void TRequeteHttpAccueilENT::ComposerVieScolaire(std::string& ATexte, TypeGenreEspace AEspace,
                                                 uint32_t AEleve, int ANiveau) {
  const TDateTime aujourdhui = FAujourdhui();
  // Covers the thirty days before today up to today, both ends kept inside the school year. All
  // event kinds are fetched at once; the publication settings of the space then decide which are
  // written.
  const TypeVieScolaireAccueilENT vie =
      FDonnees->VieScolaire(AEleve, Borner(aujourdhui - 30), Borner(aujourdhui));
  const TypePublicationVieScolaireAccueilENT publication =
      FDonnees->PublicationVieScolaire(AEspace);
  const int n = ANiveau + 2;
  // The element name also serves as the key by which the data source picks the tab, so renaming an
  // element here changes the lookup too.
  const auto ouvrir = [&](const char* ANom) {
    TypePageAccueilENT page;
    page.Espace = AEspace;
    page.Onglet = FDonnees->OngletVieScolaire(ANom);
    page.Membre = AEleve;
    OuvrirAccueilENT(ATexte, ANiveau + 1, ANom, AttributPage(page));
  };

  OuvrirAccueilENT(ATexte, ANiveau, "PageVieScolaire");
  ElementAccueilENT(ATexte, ANiveau + 1, "Titre", "Vie scolaire");
  // A kind that is not published is left out silently. With all of them off, the section still
  // appears with its title.
  if (publication.PublierAbsences) {
    for (const TypeAbsenceAccueilENT& absence : vie.Absences) {
      ouvrir("Absence");
      ElementAccueilENT(ATexte, n, "DateDebut", DateHeureAccueilENT(absence.DateDebut));
      ElementAccueilENT(ATexte, n, "DateFin", DateHeureAccueilENT(absence.DateFin));
      BooleenAccueilENT(ATexte, n, "EstOuverte", absence.EstOuverte);
      BooleenAccueilENT(ATexte, n, "Justifie", absence.Justifie);
      ElementAccueilENT(ATexte, n, "Motif", absence.Motif);
      FermerAccueilENT(ATexte, ANiveau + 1, "Absence");
    }
  }
  if (publication.PublierRetards) {
    for (const TypeRetardAccueilENT& retard : vie.Retards) {
      ouvrir("Retard");
      ElementAccueilENT(ATexte, n, "Date", DateHeureAccueilENT(retard.Date));
      BooleenAccueilENT(ATexte, n, "Justifie", retard.Justifie);
      ElementAccueilENT(ATexte, n, "Motif", retard.Motif);
      FermerAccueilENT(ATexte, ANiveau + 1, "Retard");
    }
  }
  if (publication.PublierInfirmerie) {
    for (const TypePassageInfirmerieAccueilENT& passage : vie.PassagesInfirmerie) {
      // Two gates apply: the setting of the space for the whole kind, then the flag of the single
      // record. Only the date of the visit is written.
      if (!passage.PublicationWeb) continue;
      ouvrir("PassageInfirmerie");
      ElementAccueilENT(ATexte, n, "Date", DateHeureAccueilENT(passage.Date));
      FermerAccueilENT(ATexte, ANiveau + 1, "PassageInfirmerie");
    }
  }
  if (publication.PublierPunitions) {
    for (const TypePunitionAccueilENT& punition : vie.Punitions) {
      // As with the infirmary, the record must itself be publishable. Punishments and sanctions
      // carry the day without the time, unlike absences and delays.
      if (!punition.Publiable) continue;
      ouvrir("Punition");
      ElementAccueilENT(ATexte, n, "Date", DateAccueilENT(punition.Date));
      ElementAccueilENT(ATexte, n, "Nature", punition.Nature);
      ElementAccueilENT(ATexte, n, "Matiere", punition.Matiere);
      ElementAccueilENT(ATexte, n, "Motif", punition.Motif);
      ElementAccueilENT(ATexte, n, "Circonstances", punition.Circonstances);
      FermerAccueilENT(ATexte, ANiveau + 1, "Punition");
    }
  }
  if (publication.PublierSanctions) {
    for (const TypeSanctionAccueilENT& sanction : vie.Sanctions) {
      if (!sanction.Publiable) continue;
      ouvrir("Sanction");
      ElementAccueilENT(ATexte, n, "Date", DateAccueilENT(sanction.Date));
      ElementAccueilENT(ATexte, n, "Nature", sanction.Nature);
      ElementAccueilENT(ATexte, n, "Motif", sanction.Motif);
      ElementAccueilENT(ATexte, n, "Circonstances", sanction.Circonstances);
      ElementAccueilENT(ATexte, n, "Duree", std::to_string(sanction.Duree));
      FermerAccueilENT(ATexte, ANiveau + 1, "Sanction");
    }
  }
  // Observations are shown to parents only.
  if (publication.PublierObservations && AEspace == Espace_Parent) {
    for (const TypeObservationAccueilENT& observation : vie.Observations) {
      // A private observation stays out even when it is marked for web publication.
      if (!observation.PublicationWeb || observation.Privee) continue;
      ouvrir("Observation");
      ElementAccueilENT(ATexte, n, "Date", DateHeureAccueilENT(observation.Date));
      ElementAccueilENT(ATexte, n, "Demandeur", observation.Demandeur);
      ElementAccueilENT(ATexte, n, "Matiere", observation.Matiere);
      ElementAccueilENT(ATexte, n, "Observation", observation.Observation);
      FermerAccueilENT(ATexte, ANiveau + 1, "Observation");
    }
  }
  FermerAccueilENT(ATexte, ANiveau, "PageVieScolaire");
}

// The returned function keeps its own copy of APages but only a reference to ABase, so the base
// must outlive that function and any request object holding it.
TRequeteHttpAccueilENT::TypeLienPage LienPageAccueilENT(const TUtilitaireHttpPage& APages,
                                                        TBaseXi& ABase) {
  return [APages, &ABase](const TypePageAccueilENT& APage) {
    const auto article = [&ABase](const TClasse& AClasse, uint32_t ANumero) {
      TypeHttpPageArticle resultat;
      // Row number 0 means no article. That case, a missing table and a row that no longer exists
      // all give an empty article instead of a failure.
      auto* table = ANumero != 0 ? ABase.GetTableFromType(AClasse) : nullptr;
      // The link carries the identifier that the table gives for the row, not the row number
      // itself.
      if (table && table->ArticleExiste(ANumero)) resultat = {table->IdentDeNumero(ANumero), table};
      return resultat;
    };
    TypeHttpPage page;
    page.GenreEspace = APage.Espace;
    page.GenreOnglet = APage.Onglet;
    page.Membre = article(TXiEleve::ClasseStatique(), APage.Membre);
    page.Periode = article(TXiPeriodeNotation::ClasseStatique(), APage.Periode);
    page.Palier = article(TXiPalier::ClasseStatique(), APage.Palier);
    page.Service = article(TXiService::ClasseStatique(), APage.Service);
    page.Date = APage.Date;
    std::string texte;
    // A page that cannot be turned into text gives an empty string, which AttributPage treats as
    // no link at all.
    return APages.PageVersChaine(page, texte) ? texte : std::string();
  };
}

}  // namespace calvane
