/*
 * Finds the homework due on a given day, for one lesson or for each class a lesson concerns, and
 * renders it as HTML. TRequetes gathers the tables and queries used throughout. The two searches
 * walk the homework table, keep the rows of the right day and rely on CahierValideDeTravail to
 * reach the homework-book entry and its lesson. ConstruireHTML then sorts the numbers found,
 * groups them by subject, teachers and date, and calls LienDocument for the attached files. Links
 * made without a document number add to FMapIdsDocJoints, which later calls go on filling.
 */
#include "web/cahierdetexte/ObjChargeTAF.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/formatage/DateHeure.h"
#include "foundation/texte/Chaine.h"
#include "foundation/texte/ChaineRessource.h"
#include "http/chaines/EchappementUrl.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "platform/texte/ComparaisonLocale.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/Requetes_GAEV.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlUtilitairesXiMrv.h"

namespace calvane {

namespace {

// The two marks are replaced by text search and not by printf, so a translation may put them in
// another order.
constexpr TChaineRessource kSDonneLe{"ObjChargeTAF_SDonneLe", 96501, "Donné le %s [%d jours]"};
constexpr TChaineRessource kSAucunTravail{
    "ObjChargeTAF_SAucunTravail", 96502, "Cette classe n'a aucun travail à faire pour ce jour là "};

// Works in one pass over the source, so the "&" of an inserted "&lt;" is not escaped again: "a<b"
// gives "a&lt;b". Apostrophes are unchanged, so an attribute holding the result needs double
// quotes.
std::string EchapperHtml(std::string_view ATexte) {
  std::string resultat;
  resultat.reserve(ATexte.size());
  for (char c : ATexte) {
    switch (c) {
      case '&':
        resultat += "&amp;";
        break;
      case '<':
        resultat += "&lt;";
        break;
      case '>':
        resultat += "&gt;";
        break;
      case '"':
        resultat += "&quot;";
        break;
      default:
        resultat += c;
    }
  }
  return resultat;
}

std::string BarresVersSlashs(std::string ATexte) {
  std::replace(ATexte.begin(), ATexte.end(), '\\', '/');
  return ATexte;
}

// The search resumes after the inserted text, so a replacement that contains the searched text
// does not loop. ACherche must not be empty, or the loop would not end.
std::string RemplacerTout(std::string ATexte, std::string_view ACherche,
                          std::string_view ARemplace) {
  for (size_t position = ATexte.find(ACherche); position != std::string::npos;
       position = ATexte.find(ACherche, position + ARemplace.size()))
    ATexte.replace(position, ACherche.size(), ARemplace);
  return ATexte;
}

// substr stops at the end of a short text, which then simply differs from the prefix. The
// comparison is case-sensitive.
bool CommencePar(std::string_view ATexte, std::string_view ADebut) {
  return ATexte.substr(0, ADebut.size()) == ADebut;
}

// Lesson statuses accepted when the lessons of a class are gathered. Cancelled lessons are among
// them, so their homework still counts in the load.
const TypeEnsembleStatut kStatutsAffiches{EnseignementNormal, EnseignementRemplacement,
                                          EnseignementAnnule, EnseignementPermanence,
                                          EnseignementHistorique};

}  // namespace

// The queries of the base that the load needs, over the base's own tables.
struct TObjChargeTAF::TRequetes {
  // Members are initialised in the order of their declaration, not of this list; Places is built
  // from Annee, which must therefore stay declared before it.
  explicit TRequetes(TBaseXiMrv& ABase)
      : Annee(ParametresDeBase<TParametresAnnee>(ABase)),
        Cours(TableDeBase<TXiCours>(ABase)),
        Liens(TableDeBase<TXiRelationCoursRessource>(ABase)),
        Travaux(TableDeBase<TXiTravailAFaire>(ABase)),
        Cahiers(TableDeBase<TXiCahierDeTexte>(ABase)),
        Elements(TableDeBase<TXiRelationCahierDeTexteElement>(ABase)),
        DocumentsDElements(TableDeBase<TXiRelationDocumentJointTAF>(ABase)),
        Documents(TableDeBase<TXiDocumentJoint>(ABase)),
        ElevesDeTravaux(TableDeBase<TXiRelationTravailAFaireEleve>(ABase)),
        Matieres(TableDeBase<TXiMatiere>(ABase)),
        Professeurs(TableDeBase<TXiProfesseur>(ABase)),
        Classes(TableDeBase<TXiClasse>(ABase)),
        Groupes(TableDeBase<TXiGroupe>(ABase)),
        Parties(TableDeBase<TXiPartieDeClasse>(ABase)),
        Eleves(ABase.RequetesEleve()),
        Places(TableDeBase<TXiJourFerie>(ABase), TableDeBase<TXiLibelleHoraire>(ABase),
               ParametresDeBase<TParametresGrille>(ABase), Annee) {
    Substituts =
        CreerPossede<TRequetesSubstituts>(Cours, TableDeBase<TXiAnnulationCours>(ABase), Liens,
                                          TableDeBase<TXiRelationCoursSubstitut>(ABase));
    // Without pupil queries the three objects below stay null, and code using them has to test for
    // it. The timetable comes last because it is built on the other two.
    if (Eleves) {
      CoursDEleve = CreerPossede<TRequetesCoursDEleve>(Annee, Places, *Substituts, *Eleves, Liens,
                                                       Parties, Cours, Matieres);
      GAEV = CreerPossede<TRequetesGAEV>(Cours, Parties, Liens, *Eleves);
      EmploiDuTemps = CreerPossede<TRequetesEmploiDuTemps>(
          Annee, Places, *Substituts, *CoursDEleve, *GAEV, Cours, Liens, Matieres,
          TableDeBase<TXiRelationGroupeComposante>(ABase), Parties);
    }
  }

  // The date of the lesson in the week; 0 when the lesson does not exist or is not of that
  // week.
  TDateTime DateDeCoursEnSemaine(uint32_t ACours, int32_t ASemaine) const {
    if (ASemaine <= 0 || ACours == 0 || !Cours.ArticleExiste(ACours)) return 0;
    const TypeCours& cours = Cours.Donnees(ACours);
    if (!cours.DomaineCours.Contient(ASemaine)) return 0;
    // Goes from the lesson's actual slot to its slot in the year for that week, then to a date.
    return Places.DateDePlace(Places.PlaceAnnee(Cours.PlaceReelle(cours), ASemaine));
  }
  // Checks nothing, unlike DateDeCoursEnSemaine: the caller makes sure that the lesson exists and
  // that the week is a real one.
  uint32_t PlaceAnneeDeCours(uint32_t ACours, int32_t ASemaine) const {
    return Places.PlaceAnnee(Cours.PlaceReelleDeCours(ACours), ASemaine);
  }
  // Wraps one week as a domain, for queries that expect a set of weeks.
  static TypeDomaine Semaine(int32_t ASemaine) {
    TypeDomaine domaine;
    domaine.AjouterSemaine(ASemaine);
    return domaine;
  }

  TParametresAnnee& Annee;
  TXiCours& Cours;
  TXiRelationCoursRessource& Liens;
  TXiTravailAFaire& Travaux;
  TXiCahierDeTexte& Cahiers;
  TXiRelationCahierDeTexteElement& Elements;
  TXiRelationDocumentJointTAF& DocumentsDElements;
  TXiDocumentJoint& Documents;
  TXiRelationTravailAFaireEleve& ElevesDeTravaux;
  TXiMatiere& Matieres;
  TXiProfesseur& Professeurs;
  TXiClasse& Classes;
  TXiGroupe& Groupes;
  TXiPartieDeClasse& Parties;
  // May be null; the constructor and the searches test it before use.
  TRequetesEleve* Eleves;
  TRequetesPlaces Places;
  // These four are destroyed in reverse order, so the timetable queries go before the objects they
  // were built on.
  std::unique_ptr<TRequetesSubstituts> Substituts;
  std::unique_ptr<TRequetesCoursDEleve> CoursDEleve;
  std::unique_ptr<TRequetesGAEV> GAEV;
  std::unique_ptr<TRequetesEmploiDuTemps> EmploiDuTemps;
};

TObjChargeTAF::TObjChargeTAF(TBaseXiMrv& ABaseXi)
    : FBaseXi(ABaseXi), FRequetes(std::make_unique<TRequetes>(ABaseXi)) {}

// Defined here, where TRequetes is complete, as the unique_ptr needs to delete it.
TObjChargeTAF::~TObjChargeTAF() = default;

// Returns the entry holding this homework, or 0 if it is missing, covers no week, or its lesson is
// not held in the entry's first week. For an entry on weeks 12 and 13, week 12 alone is tested. A
// result other than 0 thus guarantees that the lesson's row exists.
uint32_t TObjChargeTAF::CahierValideDeTravail(uint32_t ATravail) {
  TRequetes& r = *FRequetes;
  const uint32_t cahier = r.Elements.CahierDeTexteDElement(tGECDT_TravailAFaire, ATravail);
  if (cahier == 0 || !r.Cahiers.ArticleExiste(cahier)) return 0;
  const TypeCahierDeTexte& ligne = r.Cahiers.Donnees(cahier);
  if (ligne.Domaine.EstVide() ||
      r.DateDeCoursEnSemaine(ligne.NumeroCours, ligne.Domaine.PremiereSemaine()) == 0)
    return 0;
  return cahier;
}

std::vector<uint32_t> TObjChargeTAF::NumerosTAFsCoursPourLaDate(uint32_t ANumeroCours,
                                                                TDateTime ADate,
                                                                bool& AAjouterNomDuGroupe) {
  AAjouterNomDuGroupe = false;
  TRequetes& r = *FRequetes;
  std::vector<uint32_t> resultat;
  if (ANumeroCours == 0 || !r.Cours.ArticleExiste(ANumeroCours)) return resultat;
  bool valide = false;
  // A date outside the school year has no week, and the answer is an empty list.
  const int32_t semaine = r.Annee.NumeroSemaineDeDate(ADate, valide);
  if (!valide || semaine <= 0) return resultat;
  // The lessons of the same teaching in that week, the lesson itself among them.
  TDomainePar<uint32_t> lies;
  // Without timetable queries the search covers just the lesson itself, added separately below.
  if (r.EmploiDuTemps) r.EmploiDuTemps->SeancesEquivalentes(ANumeroCours, semaine, 0, lies);
  TypeEnsembleCardinal cours;
  cours.Add(ANumeroCours);
  for (const auto& [lie, semaines] : lies) cours.Add(lie);
  // The whole part of a date is the day and the fraction is the time: 45000.25 and 45000.75 both
  // count as day 45000.
  const double jour = std::floor(ADate);
  for (uint32_t travail : r.Travaux) {
    // The day is compared first because it is cheap and spares the entry lookup for the other
    // rows.
    if (std::floor(r.Travaux.Donnees(travail).Date) != jour) continue;
    const uint32_t cahier = CahierValideDeTravail(travail);
    if (cahier == 0) continue;
    const TypeCahierDeTexte& ligne = r.Cahiers.Donnees(cahier);
    // The entry shares a week with the lesson it belongs to.
    if (cours.Contains(ligne.NumeroCours) &&
        !r.Cours.Donnees(ligne.NumeroCours).DomaineCours.EstDisjoint(ligne.Domaine))
      resultat.push_back(travail);
  }
  return resultat;
}

std::vector<uint32_t> TObjChargeTAF::NumerosTAFsCoursPourLaDate(uint32_t ANumeroCours,
                                                                TDateTime ADate) {
  bool ajouterNomDuGroupe = false;
  return NumerosTAFsCoursPourLaDate(ANumeroCours, ADate, ajouterNomDuGroupe);
}

// Gives an empty string when nothing is due. ADate serves twice: to select the homework and to
// count the days since it was given.
std::string TObjChargeTAF::TAFCoursPourLaDate(uint32_t ANumeroCours, TDateTime ADate,
                                              bool AHrefAvecNumeroArticle) {
  return ConstruireHTML(NumerosTAFsCoursPourLaDate(ANumeroCours, ADate), true,
                        AHrefAvecNumeroArticle, ADate);
}

// Returns one HTML block per class, in order of class name. Classes come from the lesson's own
// links, from the pupils of its groups and from its class parts.
TArrayResultChargeTravail TObjChargeTAF::ChargeTAFPourLaDate(uint32_t ANumeroCours,
                                                             int32_t ASemaineSelect,
                                                             TDateTime ADateCible,
                                                             bool AHrefAvecNumeroArticle,
                                                             bool& ACoursNEstPasAvecUneClasse) {
  ACoursNEstPasAvecUneClasse = false;
  TArrayResultChargeTravail resultat;
  TRequetes& r = *FRequetes;
  if (ANumeroCours == 0 || !r.Cours.ArticleExiste(ANumeroCours)) return resultat;
  try {
    bool valide = false;
    int32_t semaine = r.Annee.NumeroSemaineDeDate(ADateCible, valide);
    // The week of the target date is used if the lesson is held then; otherwise the selected week
    // replaces it. With a date in week 20, a lesson held in weeks 1 to 10 and week 9 selected, the
    // work goes on with week 9.
    if (!valide || !r.Cours.Donnees(ANumeroCours).DomaineCours.Contient(semaine))
      semaine = ASemaineSelect;
    const TypeEnsemblesRessources ressources =
        r.Liens.RessourcesDeCoursParGenre(ANumeroCours, TRequetes::Semaine(semaine));
    // Stays false for a lesson with a single whole class; a second class, a group or a class part
    // makes it true.
    ACoursNEstPasAvecUneClasse = ressources[TypeGenreRessource::Classe].Count() > 1 ||
                                 ressources[Groupe].Count() > 0 ||
                                 ressources[PartieDivision].Count() > 0;
    TypeEnsembleCardinal classes = ressources[TypeGenreRessource::Classe];
    // A group is not tied to a class here, so the classes its pupils belong to on the target date
    // stand for it. Without pupil queries, groups bring no class.
    if (r.Eleves)
      for (uint32_t groupe : ressources[Groupe])
        for (uint32_t eleve :
             r.Eleves->ElevesDeRessource(Groupe, groupe, ADateCible, ADateCible, 0))
          classes.Add(r.Eleves->ClassesDEleveALaDate(eleve, ADateCible));
    for (uint32_t partie : ressources[PartieDivision])
      if (r.Parties.ArticleExiste(partie)) classes.Add(r.Parties.Donnees(partie).NumeroClasse);
    std::vector<uint32_t> ordre;
    // Unknown classes are removed before the sort, whose comparison reads the rows.
    for (uint32_t classe : classes)
      if (classe != 0 && r.Classes.ArticleExiste(classe)) ordre.push_back(classe);
    std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t AClasse1, uint32_t AClasse2) {
      return ComparerSelonLocale(r.Classes.Donnees(AClasse1).Nom, r.Classes.Donnees(AClasse2).Nom,
                                 0) < 0;
    });
    // Homework due on the day may have been given in an earlier week, so lessons from week 1 up to
    // the chosen one are searched: week 20 gives weeks 1 to 20. A week below 1 leaves the domain
    // empty.
    TypeDomaine semaines;
    if (semaine >= 1) semaines.AjouterIntervalle(1, semaine);
    const double jour = std::floor(ADateCible);
    for (uint32_t classe : ordre) {
      // The lessons of the class, directly or through its parts.
      TypeEnsembleCardinal coursDeClasse = r.Liens.CoursDeRessource(
          TypeGenreRessource::Classe, classe, kStatutsAffiches, semaines, {}, false);
      for (uint32_t partie : r.Parties)
        if (r.Parties.Donnees(partie).NumeroClasse == classe)
          coursDeClasse.Add(r.Liens.CoursDeRessource(PartieDivision, partie, kStatutsAffiches,
                                                     semaines, {}, false));
      std::vector<uint32_t> travaux;
      for (uint32_t travail : r.Travaux) {
        const TypeTravailAFaire& ligne = r.Travaux.Donnees(travail);
        if (std::floor(ligne.Date) != jour) continue;
        const uint32_t cahier = CahierValideDeTravail(travail);
        if (cahier == 0 || !coursDeClasse.Contains(r.Cahiers.Donnees(cahier).NumeroCours)) continue;
        const std::vector<uint32_t> eleves = r.ElevesDeTravaux.ElevesDeTravailAFaire(travail);
        // Homework with no pupil listed concerns the whole class. Otherwise one listed pupil who
        // is in this class on the due date is enough; without pupil queries such homework is left
        // out.
        bool concerne = eleves.empty();
        for (size_t i = 0; i < eleves.size() && !concerne && r.Eleves; ++i)
          concerne = r.Eleves->ClassesDEleveALaDate(eleves[i], ligne.Date).Contains(classe);
        if (concerne) travaux.push_back(travail);
      }
      // A class with no homework still gets a block, holding the message that there is none.
      std::string html = "<div class=\"Espace\"> ";
      if (travaux.empty())
        html += ChaineRessource(kSAucunTravail);
      else
        html += ConstruireHTML(travaux, true, AHrefAvecNumeroArticle, ADateCible);
      html += "</div>";
      // Added once its HTML is complete, so a range error leaves out the class in progress and
      // keeps the finished ones.
      resultat.push_back({classe, std::move(html)});
    }
  } catch (const ERangeError&) {
    // What was built so far is the answer.
  }
  return resultat;
}

// Builds one of three links: the web address itself, a path carrying the document number, or an
// empty address with an identifier recorded in FMapIdsDocJoints. A missing document gives no link.
std::string TObjChargeTAF::LienDocument(uint32_t ADocument, bool AHrefAvecNumeroArticle) {
  TRequetes& r = *FRequetes;
  if (ADocument == 0 || !r.Documents.ArticleExiste(ADocument)) return {};
  const TypeLienExterne& lien = r.Documents.Donnees(ADocument).LienExterne;
  const std::string libelle = EchapperHtml(lien.LibellePublie);
  if (lien.NatureDocument == DJ_URL && !AHrefAvecNumeroArticle) {
    std::string adresse = BarresVersSlashs(lien.LibellePublie);
    if (!CommencePar(adresse, "http://") && !CommencePar(adresse, "https://"))
      adresse = "http://" + adresse;
    // Decoding first keeps an address that is already encoded from being encoded twice, "%20"
    // turning into "%2520". A remaining quote becomes "%22" because quotes delimit the attribute.
    adresse = RemplacerTout(EncoderUrl(DecoderUrl(adresse)), "\"", "%22");
    return "<a href=\"" + adresse + "\" target=\"_blank\">" + libelle + "</a><br/>";
  }
  std::string identifiant;
  std::string adresse;
  std::string cible;
  if (AHrefAvecNumeroArticle) {
    // Document 12 labelled "fiche.pdf" gives "DocJoint/12/fiche.pdf"; the id attribute stays empty
    // in this form.
    adresse = "DocJoint/" + std::to_string(ADocument) + "/" + BarresVersSlashs(lien.LibellePublie);
    cible = "_self";
  } else {
    // The size of the map is the next free number: "idDocJoint_0", then "idDocJoint_1". This holds
    // as long as entries are not removed one by one, which could make an identifier come back and
    // overwrite another. The same document linked twice gets two identifiers.
    identifiant = "idDocJoint_" + std::to_string(FMapIdsDocJoints.size());
    FMapIdsDocJoints[identifiant] = ADocument;
    cible = "_blank";
  }
  return "<a id=\"" + identifiant + "\" href=\"" + EncoderUrl(adresse) + "\" target=\"" + cible +
         "\">" + libelle + "</a><br/>";
}

// Works in two passes: the first collects the sort keys of each homework, the second writes the
// sorted rows and opens a heading or a date block when a value changes. Numbers without a usable
// entry or lesson are skipped.
std::string TObjChargeTAF::ConstruireHTML(const std::vector<uint32_t>& ATravaux, bool AAvecListe,
                                          bool AHrefAvecNumeroArticle, TDateTime ADateReference) {
  if (ATravaux.empty()) return {};
  TRequetes& r = *FRequetes;
  // Holds what sorting and grouping compare, so the tables are not read again at each comparison.
  struct TTravail {
    uint32_t Numero;
    uint32_t Cours;
    std::string Matiere;
    std::vector<uint32_t> Professeurs;
    std::string PremierProfesseur;
    uint32_t Place;
    TDateTime DonneLe;
    TypeGenreTravailAFaire Genre;
  };
  TXmlUtilitaireXiProfesseur nomsProfesseurs(r.Professeurs, nullptr);
  std::vector<TTravail> travaux;
  for (uint32_t numero : ATravaux) {
    if (!r.Travaux.ArticleExiste(numero)) continue;
    const uint32_t cahier = r.Elements.CahierDeTexteDElement(tGECDT_TravailAFaire, numero);
    if (cahier == 0 || !r.Cahiers.ArticleExiste(cahier)) continue;
    const TypeCahierDeTexte& ligne = r.Cahiers.Donnees(cahier);
    if (!r.Cours.ArticleExiste(ligne.NumeroCours) || ligne.Domaine.EstVide()) continue;
    // The entry's first week sets the teachers, the slot in the year and the date on which the
    // homework was given.
    const int32_t premiereSemaine = ligne.Domaine.PremiereSemaine();
    TTravail travail{
        numero, ligne.NumeroCours, {}, {}, {}, 0, 0, r.Travaux.Donnees(numero).GenreTAF};
    const uint32_t matiere = r.Cours.Donnees(ligne.NumeroCours).NumeroMatiere;
    if (matiere != 0 && r.Matieres.ArticleExiste(matiere))
      travail.Matiere = r.Matieres.Donnees(matiere).Libelle;
    travail.Professeurs = r.Liens
                              .RessourcesDeCoursDeGenre(ligne.NumeroCours, Professeur,
                                                        TRequetes::Semaine(premiereSemaine))
                              .Items();
    // Must precede the sort, which reads each teacher's row.
    std::erase_if(travail.Professeurs,
                  [&](uint32_t AProfesseur) { return !r.Professeurs.ArticleExiste(AProfesseur); });
    // The number settles equal names, so the same teachers come out in the same order for each
    // lesson. The grouping below depends on it: lists 7, 3 and 3, 7 have to compare equal.
    std::sort(travail.Professeurs.begin(), travail.Professeurs.end(),
              [&](uint32_t AProf1, uint32_t AProf2) {
                const TypeProfesseur& p1 = r.Professeurs.Donnees(AProf1);
                const TypeProfesseur& p2 = r.Professeurs.Donnees(AProf2);
                const int nom = ComparerSelonLocale(p1.Nom, p2.Nom, 0);
                if (nom != 0) return nom < 0;
                const int prenom = ComparerSelonLocale(p1.Prenom, p2.Prenom, 0);
                return prenom != 0 ? prenom < 0 : AProf1 < AProf2;
              });
    if (!travail.Professeurs.empty())
      travail.PremierProfesseur = nomsProfesseurs.StrLibelle(travail.Professeurs.front());
    travail.Place = r.PlaceAnneeDeCours(ligne.NumeroCours, premiereSemaine);
    travail.DonneLe = r.DateDeCoursEnSemaine(ligne.NumeroCours, premiereSemaine);
    travaux.push_back(std::move(travail));
  }
  if (travaux.empty()) return {};
  // Subject, then first teacher, bring the homework of a heading together; the slot in the year
  // then keeps the dates of a group in sequence. At the same slot, the higher genre comes first.
  std::stable_sort(travaux.begin(), travaux.end(), [](const TTravail& A1, const TTravail& A2) {
    const int matiere = ComparerSelonLocale(A1.Matiere, A2.Matiere, kComparaisonIgnorerCasse);
    if (matiere != 0) return matiere < 0;
    const int professeur =
        ComparerSelonLocale(A1.PremierProfesseur, A2.PremierProfesseur, kComparaisonIgnorerCasse);
    if (professeur != 0) return professeur < 0;
    if (A1.Place != A2.Place) return A1.Place < A2.Place;
    return A1.Genre > A2.Genre;
  });

  std::string html = "<div class=\"Espace\">";
  if (AAvecListe) html += "<ul style=\"margin: 0px; padding: 0px 0px 0px 20px;\">";
  // These two flags remember which tags are open, so that each is closed once, the date block
  // before the list item around it.
  bool blocDateOuvert = false;
  bool elementOuvert = false;
  bool premier = true;
  std::string derniereMatiere;
  std::vector<uint32_t> derniersProfesseurs;
  // -1 means that no date has been written yet under the current heading.
  TDateTime derniereDate = -1;
  for (const TTravail& travail : travaux) {
    // The premier test matters when the first homework has neither subject nor teacher: it would
    // equal the empty starting values and no list item would be opened.
    if (AAvecListe && (premier || travail.Matiere != derniereMatiere ||
                       travail.Professeurs != derniersProfesseurs)) {
      if (blocDateOuvert) html += "</div>";
      if (elementOuvert) html += "</li>";
      blocDateOuvert = false;
      elementOuvert = true;
      html +=
          "<li><table style=\"float: left; width: 100%;\" border=\"0\" cellpadding=\"0\" "
          "cellspacing=\"0\"><tr><td class=\"Gras Insecable\">";
      html += EchapperHtml(travail.Matiere);
      if (!travail.Professeurs.empty()) {
        std::vector<std::string> noms;
        for (uint32_t professeur : travail.Professeurs)
          noms.push_back(EchapperHtml(nomsProfesseurs.StrLibelle(professeur)));
        html += "&nbsp;-&nbsp;" + ChaineJoindre(", ", noms);
      }
      html += "</td><td class=\"EspaceGauche\" style=\"width: 100%\"><hr></td></tr></table><br/>";
      derniereMatiere = travail.Matiere;
      derniersProfesseurs = travail.Professeurs;
      // Makes the new heading show its date again, even if it is the one just written under the
      // previous heading.
      derniereDate = -1;
    }
    premier = false;
    if (travail.DonneLe != derniereDate) {
      if (blocDateOuvert) html += "</div>";
      blocDateOuvert = true;
      derniereDate = travail.DonneLe;
      const TypeDateHeureDecodee date = DecoderDateHeure(travail.DonneLe);
      // The remainders keep day and month to two digits: "07/03" and its terminator take six of
      // the eight bytes.
      char jourMois[8];
      std::snprintf(jourMois, sizeof jourMois, "%02d/%02d", date.Jour % 100, date.Mois % 100);
      const std::string modele = ChaineRessource(kSDonneLe);
      // Both dates are cut to whole days before subtracting. Given on 45003.4 for 45010, the
      // result is 7, whereas the raw difference of 6.6 would be truncated to 6.
      const auto jours = static_cast<int>(std::floor(ADateReference) - std::floor(travail.DonneLe));
      // The inserted date has digits and a slash only, so it cannot add a "%d" for the next
      // replacement. The line reads, for example, "Donné le 07/03 [7 jours]".
      std::string ligne = RemplacerTout(modele, "%s", jourMois);
      ligne = RemplacerTout(ligne, "%d", std::to_string(jours));
      html += "<div><div class=\"Espace Gras Italique\">" + ligne + "</div>";
    }
    html +=
        "<table class=\"GrandEspaceGauche EspaceHaut\" border=\"0\" cellpadding=\"0\" "
        "cellspacing=\"0\"><tr class=\"AlignementHaut\"><td>&nbsp;-&nbsp;</td>";
    // Tells whether a row has been completed in this table. The first row already has its dash
    // cell; later rows need an empty cell to stay aligned under it.
    bool ligneEcrite = false;
    // Looks at the lesson's whole domain, while the teachers above come from the first week alone.
    const TypeEnsemblesRessources ressources = r.Liens.RessourcesDeCoursParGenre(
        travail.Cours, r.Cours.Donnees(travail.Cours).DomaineCours);
    // The audience is named unless the lesson is for one whole class, the same test as the flag of
    // ChargeTAFPourLaDate.
    if (ressources[TypeGenreRessource::Classe].Count() > 1 || ressources[Groupe].Count() > 0 ||
        ressources[PartieDivision].Count() > 0) {
      std::vector<std::string> noms;
      for (uint32_t classe : ressources[TypeGenreRessource::Classe])
        if (r.Classes.ArticleExiste(classe)) noms.push_back(r.Classes.Donnees(classe).Nom);
      for (uint32_t groupe : ressources[Groupe])
        if (r.Groupes.ArticleExiste(groupe)) noms.push_back(r.Groupes.Donnees(groupe).NomCALVANE);
      for (uint32_t partie : ressources[PartieDivision])
        if (r.Parties.ArticleExiste(partie)) noms.push_back(r.Parties.Donnees(partie).Nom);
      html += "<td class=\"AlignementGauche Gras\">" + EchapperHtml(ChaineJoindre(", ", noms)) +
              "\r\n</td></tr><tr class=\"AlignementHaut\">";
      ligneEcrite = true;
    }
    const std::string& texte = r.Travaux.Donnees(travail.Numero).Libelle;
    if (!texte.empty()) {
      if (ligneEcrite) html += "<td></td>";
      html +=
          "<td class=\"AlignementGauche\">" + texte + "\r\n</td></tr><tr class=\"AlignementHaut\">";
      ligneEcrite = true;
    }
    // The last row holds the documents and is written even when there are none, which closes the
    // row left open above.
    if (ligneEcrite) html += "<td></td>";
    html += "<td>";
    for (uint32_t document :
         r.DocumentsDElements.DocumentsDElement(tGECDT_TravailAFaire, travail.Numero))
      html += LienDocument(document, AHrefAvecNumeroArticle);
    html += "</td></tr></table>";
  }
  // Closes from the inside out: date block, list item, list, then the outer block. Without the
  // list there is no item to close.
  if (blocDateOuvert) html += "</div>";
  if (elementOuvert) html += "</li>";
  if (AAvecListe) html += "</ul>";
  html += "</div>";
  return html;
}

// Declares the texts used above; a new text constant has to be added to this array as well.
void EnregistrerObjChargeTAF() {
  static constexpr std::array<TChaineRessource, 2> chaines{kSDonneLe, kSAucunTravail};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
