/*
 * Builds the table of a pupil's booklet as a flat list of rows, then answers questions about its
 * cells. A fill picks and orders the pupil's services, takes their figures through the cache, and
 * lays out one line per period, with a title row ahead of the first service of a grouping. FLignes
 * holds every row, and FVisibles holds the positions of the rows currently shown; display lines
 * count from 1 through FVisibles, articles from 1 through FLignes. Folding only changes flags on
 * the rows, so Afficher must run after each change to rebuild FVisibles. A fill also records the
 * base, the class and the reading teacher that the cell methods use later.
 */
#include "web/livret/TableAffCvlLivretSansFiliere.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <tuple>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Chaine.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/notation/Requetes_LivretScolaire.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_ServiceNotation.h"

namespace calvane {

// The three settings are copied out as plain booleans, so a caller can pass its own set to
// RemplirAvecOptions instead.
TOptionsLivretSansFiliere OptionsLivretSansFiliereDeBase(TBaseXiMrv& ABase) {
  const TypeOptionsMaquetteLivretScolaireStandard& options =
      ParametresDeBase<TParametresConfiguration>(ABase).GetOptionsMaquetteLivretScolaireStandard();
  return {.AvecMoyenneAnnuelle = options.Contient(OMLST_AvecMoyenneAnnuelle),
          .AvecAppreciationsParPeriode = options.Contient(OMLST_AvecAppreciationsParPeriode),
          .AvecMoyenneGenerale = options.Contient(OMLST_AvecMoyenneGenerale)};
}

// Returns, in ascending order, the period indexes that get a line; a negative FEffectif marks a
// period without one. The yearly index can only be the last element, which is why testing back()
// is enough. With terms and year filled the list is 0, 1, 2, 5, and becomes 0, 1, 2 when yearly
// averages are off. A service whose only filled period is the year keeps that line, so it does not
// vanish from the table.
std::vector<int32_t> IndicesLignesServiceLivret(const TypesInfosEleveLivret& AInfos,
                                                bool AAfficherMoyAnnuelles) {
  std::vector<int32_t> indices;
  for (int32_t indice = 0; indice < kNombrePeriodesLivret; ++indice)
    if (AInfos[indice].FEffectif >= 0) indices.push_back(indice);
  if (!AAfficherMoyAnnuelles && indices.size() > 1 && indices.back() == kIndiceAnneeLivret)
    indices.pop_back();
  return indices;
}

// Keeps the services that are both the pupil's over the school year and the class's, that are
// subject services, and that have at least one active official period. The result is then
// filtered, rid of attached services and sorted. Without the service queries the list is empty.
std::vector<uint32_t> ServicesDuLivretSansFiliere(TBaseXiMrv& ABase, uint32_t AEleve,
                                                  uint32_t AClasse, bool AAffichesSeulement) {
  auto& services = TableDeBase<TXiService>(ABase);
  const auto& parametresAnnee = ParametresDeBase<TParametresAnnee>(ABase);
  std::vector<uint32_t> retenus;
  if (auto* requetes = ABase.Requetes<TRequetesServiceNotation>()) {
    const TypeEnsembleCardinal deLEleve = requetes->ListerServicesDeLEleve(
        AEleve, parametresAnnee.GetPremiereDate(), parametresAnnee.GetDerniereDate());
    // Loaded into a set once, so that the loop below tests membership instead of listing the
    // class's services again for each service of the pupil.
    TypeEnsembleCardinal deLaClasse;
    for (uint32_t service : services.ListerServicesDeClasse(AClasse, true)) deLaClasse.Add(service);
    for (uint32_t service : deLEleve.Items())
      if (deLaClasse.Contains(service) && services.EstUnServiceDeMatiere(service) &&
          requetes->NombrePeriodesOfficiellesActives(service) > 0)
        retenus.push_back(service);
  }
  if (AAffichesSeulement) {
    auto* livret = ABase.Requetes<TRequetesLivretScolaire>();
    // Without the booklet queries no service can be confirmed as shown, so the whole list is
    // emptied.
    std::erase_if(retenus, [&](uint32_t AService) {
      return !livret || !livret->ServiceAfficheDansLivret(AService, AEleve, AClasse);
    });
  }
  // A separate set, taken before anything is erased, keeps the test below independent of the
  // removal order: if A is attached to B and B to C, both A and B go. It is built after the
  // display filter, so a service attached to one that was filtered out keeps its own row.
  TypeEnsembleCardinal liste;
  for (uint32_t service : retenus) liste.Add(service);
  // An attached service shows under the one it is attached to.
  std::erase_if(retenus, [&](uint32_t AService) {
    return liste.Contains(services.GetServiceRattachement(AService));
  });
  // The report card's grouping order (the row's rank when it has none), then the order within
  // the grouping.
  std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> ordre;
  // The rank is the place left after the removals above, from 1. For example, service 40 in first
  // place without a grouping order gets key 1, and so ties with a service whose grouping order is
  // 1; the order within the grouping then decides, and last the service number.
  for (size_t rang = 0; rang < retenus.size(); ++rang) {
    const TypeService& article = services.Donnees(retenus[rang]);
    ordre.emplace_back(article.OrdreRegroupement != 0 ? article.OrdreRegroupement
                                                      : static_cast<uint32_t>(rang + 1),
                       article.OrdreDansRegroupement, retenus[rang]);
  }
  std::stable_sort(ordre.begin(), ordre.end());
  for (size_t rang = 0; rang < ordre.size(); ++rang) retenus[rang] = std::get<2>(ordre[rang]);
  return retenus;
}

// Joins the texts of appraisal ranks 1 to 3 that the period's report card shows. Each text is
// preceded by a space, so a non-empty result starts with one and the caller has to trim it.
// APremiere receives the number of the rank 1 appraisal even when the report card hides its text,
// and 0 when there is none.
std::string AppreciationsDePeriodeLivret(TBaseXiMrv& ABase, uint32_t AEleve, uint32_t AClasse,
                                         uint32_t AService, uint32_t APeriode,
                                         uint32_t& APremiere) {
  auto& appreciations = TableDeBase<TXiAppreciation>(ABase);
  const auto& bulletins = TableDeBase<TXiBulletin>(ABase);
  const uint32_t bulletin =
      TableDeBase<TXiRelationPeriodeNotationClasse>(ABase).GetBulletin(AClasse, APeriode);
  std::string texte;
  APremiere = 0;
  for (uint32_t rang = 1; rang <= 3; ++rang) {
    const uint32_t numero =
        appreciations.ChercherAppreciation(AEleve, AClasse, AService, APeriode, rang);
    if (rang == 1) APremiere = numero;
    if (numero != 0 && bulletins.AfficherAppreciation(bulletin, rang))
      texte += " " + appreciations.Donnees(numero).Intitule;
  }
  return texte;
}

// Computes the pupil's and class's general averages for each period of the class's rhythm. They go
// into a cache article under service 0, which sets them apart from the figures of a real service.
// The result refers to the article held by ACache, not to a copy, and the entries of periods
// outside the rhythm are not written here.
TypeInfosCache& CalculerMoyennesGeneralesLivret(TBaseXiMrv& ABase, TXiTypeInfosCache& ACache,
                                                uint32_t AClasse, uint32_t AEleve,
                                                bool AAfficherMoyAnnuelles) {
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  auto& appreciations = TableDeBase<TXiAppreciation>(ABase);
  const auto& bulletins = TableDeBase<TXiBulletin>(ABase);
  auto& reglages = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  const TypeGenreNotation rythme = TableDeBase<TXiClasse>(ABase).GenreNotation(AClasse);
  TypeInfosCache& generale = ACache.Article(ACache.NouvelArticle(AClasse, 0, AEleve));
  generale.FAfficherMoyAnnuelles = AAfficherMoyAnnuelles;
  const TypeNote bareme = TInfosElevesClasses::BaremeMoyennes(ABase);
  for (const int32_t indice : IndicesPeriodesDuGenre(rythme, false)) {
    const bool annee = indice == kIndiceAnneeLivret;
    // The year has no predefined period: it carries number 0 and takes the yearly branches below.
    const uint32_t periode =
        annee ? 0
              : periodes.GetPeriodePredefinie(static_cast<TypePeriodeNotationOfficielle>(indice));
    // Reset on each turn, so that a period for which nothing is computed does not inherit the
    // averages of the one before.
    TypeNote hyper = KNoteSansValeur;
    TypeNote nette = KNoteSansValeur;
    TypeNote brute = KNoteSansValeur;
    TypeNote moyenne = KNoteSansValeur;
    int32_t rang = 0;
    TypeTableauDeNotes generales;
    // In both branches the first call gives the pupil's average in moyenne, and the second gives
    // the class's average in nette and the pupils' averages in generales. The rank and the shares
    // below are both drawn from that one table.
    if (annee) {
      CalculerMoyennesGeneralesAnnuellesDeLEleve(ABase, AEleve, 0, AClasse, nullptr, hyper, moyenne,
                                                 brute, 0);
      CalculerMoyennesGeneralesClasseAnnee(ABase, AClasse, 0, AEleve, &generales, rang, hyper,
                                           nette, brute);
    } else {
      CalculerMoyennesGeneralesEleveDePeriode(ABase, AEleve, 0, AClasse, periode, hyper, moyenne,
                                              brute);
      CalculerMoyennesGeneralesClassePeriode(ABase, AClasse, 0, AEleve, &generales, rang, hyper,
                                             nette, brute, periode);
    }
    // On a scale of 20 the bounds are 8 and 12: averages of 7, 8, 11, 12 and 15 give 20, 40 and 40
    // percent.
    double inf8 = 0;
    double de8a12 = 0;
    double sup12 = 0;
    TInfosElevesClasses::CalculerParts(generales, bareme, inf8, de8a12, sup12);
    generale.FTabInfosClasse[indice] = TypeInfosRessource(nette, inf8, de8a12, sup12, generales);
    // The general appraisals of the ranks the period's template shows, joined by spaces: rank
    // n is the template's general appraisal of kind n - 1.
    std::string appreciation;
    // The year has no report card to look up by period, so its general appraisal stays empty.
    if (!annee) {
      const uint32_t bulletin = reglages.GetBulletin(AClasse, periode);
      for (uint32_t genre = 1; genre <= 3; ++genre)
        if (const uint32_t numero =
                appreciations.ChercherAppreciation(AEleve, AClasse, 0, periode, genre);
            numero != 0 && bulletins.AfficherAppreciationGenerale(
                               bulletin, static_cast<TypeAppreciationGenerale>(genre - 1)))
          appreciation += " " + appreciations.Donnees(numero).Intitule;
    }
    // The class's pupils over the period: one who joins later does not count in the terms
    // before.
    int32_t effectif = 0;
    // Without the pupil queries the count stays 0, and a rank with no class size behind it is
    // shown as an empty cell.
    if (TRequetesEleve* requetes = ABase.RequetesEleve())
      effectif = annee ? requetes->ElevesDontClasseSurAnnee(AClasse).Count()
                       : requetes
                             ->ElevesDontClasse(AClasse, periodes.GetDateDebut(periode),
                                                periodes.GetDateFin(periode))
                             .Count();
    // Equal averages share a rank: among 15, 12, 12 and 9, both pupils at 12 are second and the
    // one at 9 is fourth.
    generale.FTabInfosEleve[indice] =
        TypeInfosEleveLivret(TInfosElevesClasses::Rang(moyenne, generales, bareme), moyenne,
                             std::string(SansBlancs(appreciation)), effectif);
  }
  return generale;
}

// Tells whether a reader sees an appraisal in clear. Reader 0 means no particular teacher and sees
// everything, as does any reader when there are no authorization queries. A teacher without the
// general right must be a principal teacher of the class or teach the service.
bool AppreciationVisibleLivret(TBaseXiMrv& ABase, uint32_t AProfesseur, uint32_t AService,
                               uint32_t AClasse) {
  if (AProfesseur == 0) return true;
  auto* autorisations = ABase.Requetes<TRequetesAutorisation>();
  // The teaching-mode right decides, whatever the application.
  if (!autorisations || autorisations->ProfAppreciationsVisibles(AProfesseur, 0)) return true;
  return TableDeBase<TXiRelationClassePP>(ABase).EstProfesseurPrincipal(AProfesseur, AClasse) ||
         TableDeBase<TXiService>(ABase).EstProfesseurDuService(AService, AProfesseur);
}

// Writes one star per character, not per byte. UTF-8 continuation bytes have the form 10xxxxxx and
// are skipped: "été" takes five bytes but gives three stars. Spaces are starred too, and an empty
// text stays empty.
std::string AppreciationMasquee(const std::string& ATexte) {
  std::string masque;
  for (const unsigned char octet : ATexte)
    if ((octet & 0xC0) != 0x80) masque += '*';
  return masque;
}

// Fills with the display options set in the base.
void TXiAffichageLivretSansFiliere::Remplir(TBaseXiMrv& ABase, TXiTypeInfosCache& ACache,
                                            uint32_t AClasse, uint32_t AEleve,
                                            bool AAffichesSeulement) {
  RemplirAvecOptions(ABase, ACache, AClasse, AEleve, AAffichesSeulement,
                     OptionsLivretSansFiliereDeBase(ABase));
}

// Rebuilds all rows from scratch, so folding done by the user is lost on a new fill. The base is
// kept by address and must outlive the table's use.
void TXiAffichageLivretSansFiliere::RemplirAvecOptions(TBaseXiMrv& ABase, TXiTypeInfosCache& ACache,
                                                       uint32_t AClasse, uint32_t AEleve,
                                                       bool AAffichesSeulement,
                                                       const TOptionsLivretSansFiliere& AOptions,
                                                       uint32_t AProfesseur) {
  FLignes.clear();
  FVisibles.clear();
  FBase = &ABase;
  FClasse = AClasse;
  FProfesseur = AProfesseur;
  FOptions = AOptions;
  auto& services = TableDeBase<TXiService>(ABase);
  auto& surMatieres = TableDeBase<TXiSurMatiere>(ABase);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  const auto* visu = ABase.Requetes<TRequetesVisuServiceNotation>();
  // Makes sure a grouping gets its title row once, just before its first service. Services with
  // grouping number 0 get no title.
  std::set<uint32_t> groupesVus;
  for (uint32_t service : ServicesDuLivretSansFiliere(ABase, AEleve, AClasse, AAffichesSeulement)) {
    const uint32_t surMatiere = services.Donnees(service).NumeroSurMatiere;
    if (surMatiere != 0 && groupesVus.insert(surMatiere).second) {
      TypeAffichageLivretSansFiliere groupe;
      groupe.EstRegroupement = true;
      groupe.NumeroSurMatiere = surMatiere;
      groupe.Libelle = surMatieres.ArticleExiste(surMatiere)
                           ? surMatieres.Donnees(surMatiere).Libelle
                           : std::string();
      FLignes.push_back(std::move(groupe));
    }
    // The figures come back by value, so the appraisal texts added below go into this call's own
    // object.
    TInfosElevesClasses infos =
        TInfosElevesClasses::DepuisCache(ABase, ACache, true, AEleve, AClasse, service);
    const std::vector<int32_t> indices =
        IndicesLignesServiceLivret(infos.FTabInfosEleve, AOptions.AvecMoyenneAnnuelle);
    for (const int32_t indice : indices) {
      TypeInfosEleveLivret& figures = infos.FTabInfosEleve[indice];
      // The yearly entry is left alone, since its appraisal already comes with the figures; only
      // the periods need theirs looked up. The call also fills FNoAppreciation with the number of
      // the rank 1 appraisal.
      if (indice != kIndiceAnneeLivret)
        figures.FAppreciation = std::string(SansBlancs(AppreciationsDePeriodeLivret(
            ABase, AEleve, AClasse, service,
            periodes.GetPeriodePredefinie(static_cast<TypePeriodeNotationOfficielle>(indice)),
            figures.FNoAppreciation)));
    }
    const std::string matiere = visu ? visu->LibelleMatiereService(service) : std::string();
    const std::string professeurs =
        visu ? visu->ProfesseursService(service, true, 0, ", ") : std::string();
    // A service filled for indexes 0, 1, 2 and 5 gives four lines with places 1 to 4 and a height
    // of 4. The lines are pushed one after the other, and ArticleDeLigne relies on that to find
    // the first one. A service with no index adds no line.
    for (size_t place = 1; place <= indices.size(); ++place) {
      const int32_t indice = indices[place - 1];
      TypeAffichageLivretSansFiliere ligne;
      ligne.Libelle = matiere;
      ligne.Professeurs = professeurs;
      ligne.NumeroService = service;
      ligne.NumeroSurMatiere = surMatiere;
      ligne.IndicePeriode = indice;
      ligne.LigneDansArticle = static_cast<int32_t>(place);
      ligne.NombreDeLignesArticle = static_cast<int32_t>(indices.size());
      ligne.EstLaDerniereLigne = place == indices.size();
      ligne.Eleve = infos.FTabInfosEleve[indice];
      ligne.Classe = infos.FTabInfosClasse[indice];
      // The yearly appraisal is read from the year's entry, not from the line's own period, so it
      // still appears on the last line when the yearly line is not displayed.
      if (ligne.EstLaDerniereLigne)
        ligne.AppreciationAnnuelle = infos.FTabInfosEleve[kIndiceAnneeLivret].FAppreciation;
      FLignes.push_back(std::move(ligne));
    }
  }
  Afficher();
}

// Turns a display line, from 1, into its row; null outside the table. The pointer aims into
// FLignes and no longer holds after the next fill.
const TypeAffichageLivretSansFiliere* TXiAffichageLivretSansFiliere::Ligne(int32_t ALigne) const {
  if (ALigne < 1 || ALigne > NombreDeLignes()) return nullptr;
  return &FLignes[FVisibles[static_cast<size_t>(ALigne - 1)]];
}

// Stores positions rather than pointers or copies, so the flags of a row can change in FLignes
// without touching this list until the next call.
void TXiAffichageLivretSansFiliere::Afficher() {
  FVisibles.clear();
  for (size_t rang = 0; rang < FLignes.size(); ++rang)
    if (FLignes[rang].EstVisible) FVisibles.push_back(rang);
}

// The base is only known once a fill has recorded it, hence the exception rather than a null
// reference.
TBaseXiMrv& TXiAffichageLivretSansFiliere::BaseXi() {
  if (FBase == nullptr) throw EInvalidCast("TXiAffichageLivretSansFiliere : aucune base");
  return *FBase;
}

// Refills on the base already recorded, so it throws when there is none. It takes the services
// without the booklet's display filter and keeps the reader for the masking and editing rules.
void TXiAffichageLivretSansFiliere::RemplirAvecCache(uint32_t AClasse, uint32_t AEleve,
                                                     uint32_t AProfesseur,
                                                     TXiTypeInfosCache& ACache) {
  TBaseXiMrv& base = BaseXi();
  RemplirAvecOptions(base, ACache, AClasse, AEleve, false, OptionsLivretSansFiliereDeBase(base),
                     AProfesseur);
}

// AArticle is a position among all rows, as ArticleDeLigne returns it, not a display line.
// Anything but a title row is refused with false and changes nothing. Lines are matched by
// grouping number over the whole table, and title rows are skipped so that a folded grouping can
// still be opened again.
bool TXiAffichageLivretSansFiliere::BasculerDeploiement(uint32_t AArticle) {
  if (AArticle < 1 || AArticle > FLignes.size() || !FLignes[AArticle - 1].EstRegroupement)
    return false;
  TypeAffichageLivretSansFiliere& groupe = FLignes[AArticle - 1];
  groupe.EstDeploye = !groupe.EstDeploye;
  for (TypeAffichageLivretSansFiliere& ligne : FLignes)
    if (!ligne.EstRegroupement && ligne.NumeroSurMatiere == groupe.NumeroSurMatiere)
      ligne.EstVisible = groupe.EstDeploye;
  Afficher();
  return true;
}

// Lines without a grouping are left as they are: they have no title row from which they could be
// unfolded.
void TXiAffichageLivretSansFiliere::AfficherTout(bool AValeur) {
  for (TypeAffichageLivretSansFiliere& ligne : FLignes) {
    if (ligne.EstRegroupement)
      ligne.EstDeploye = AValeur;
    else if (ligne.NumeroSurMatiere != 0)
      ligne.EstVisible = AValeur;
  }
  Afficher();
}

// Gives the article number of the row's first line, from 1, or 0 outside the table. With a title
// at position 0 and a service on positions 1 to 3, its third line has position 3 and place 3, so
// it starts at 1 and the answer is 2. Working on FLignes positions keeps the number stable when
// other groupings are folded.
uint32_t TXiAffichageLivretSansFiliere::ArticleDeLigne(int32_t ALigne) {
  if (ALigne < 1 || ALigne > NombreDeLignes()) return 0;
  const size_t position = FVisibles[static_cast<size_t>(ALigne - 1)];
  const TypeAffichageLivretSansFiliere& ligne = FLignes[position];
  const size_t debut =
      ligne.EstRegroupement ? position : position + 1 - static_cast<size_t>(ligne.LigneDansArticle);
  return static_cast<uint32_t>(debut + 1);
}

bool TXiAffichageLivretSansFiliere::AvecRegroupements() {
  return std::any_of(
      FLignes.begin(), FLignes.end(),
      [](const TypeAffichageLivretSansFiliere& ALigne) { return ALigne.NumeroSurMatiere != 0; });
}

// True when no title row is folded, which includes a table without any title row.
bool TXiAffichageLivretSansFiliere::EtatDeploiement() {
  return std::all_of(FLignes.begin(), FLignes.end(),
                     [](const TypeAffichageLivretSansFiliere& ALigne) {
                       return !ALigne.EstRegroupement || ALigne.EstDeploye;
                     });
}

void TXiAffichageLivretSansFiliere::Liberer() {
  TObjetInterfacable::Liberer();
}

// Gives the text of one cell, empty for a column without content such as 8 and 9. Marks and shares
// of 0 show as blank, so "no value" is not printed as a zero.
std::string TXiAffichageLivretSansFiliere::TexteCelluleDeLigne(
    int32_t AColonne, const TypeAffichageLivretSansFiliere& ALigne) const {
  if (FBase == nullptr) return {};
  TBaseXiMrv& base = *FBase;
  const auto* notes = base.Requetes<TRequetesVisuCalculMoyenne>();
  const auto note = [&](TypeNote ANote) {
    return ANote != 0 && notes != nullptr ? notes->NoteEnChaine(ANote) : std::string();
  };
  // A share of 12.5 gives "12.5 %", and one of 5 gives "5.0 %".
  const auto part = [](double AValeur) {
    if (AValeur <= 0) return std::string();
    char texte[32];
    std::snprintf(texte, sizeof texte, "%3.1f %%", AValeur);
    return std::string(texte);
  };
  // The check uses the line's own service and the class of the last fill, so one reader may see
  // some lines in clear and others starred.
  const auto lisible = [&](const std::string& ATexte) {
    return AppreciationVisibleLivret(base, FProfesseur, ALigne.NumeroService, FClasse)
               ? ATexte
               : AppreciationMasquee(ATexte);
  };
  if (ALigne.EstRegroupement) return AColonne == 0 ? ALigne.Libelle : std::string();
  switch (AColonne) {
    case 0: {
      const auto* visu = base.Requetes<TRequetesVisuServiceNotation>();
      // The teachers are asked for again here because the cell separates them with a slash, while
      // the row's stored list uses commas. The line break is present even when there are no
      // teachers.
      return ALigne.Libelle + "\r\n" +
             (visu != nullptr ? visu->ProfesseursService(ALigne.NumeroService, true, 0, "/")
                              : std::string());
    }
    case 1:
      return LibellePeriodeLivret(ALigne.IndicePeriode);
    case 2:
      // Shows the rank over the class size, such as "3/27". A rank of 0 means the pupil has no
      // numeric average, and the cell then stays blank.
      if (ALigne.Eleve.FEffectif > 0 && ALigne.Eleve.FRangEleve != 0)
        return std::to_string(ALigne.Eleve.FRangEleve) + "/" +
               std::to_string(ALigne.Eleve.FEffectif);
      return {};
    case 3:
      return note(ALigne.Eleve.FMoyenneEleve);
    case 4:
      return note(ALigne.Classe.FMoyenne);
    case 5:
      return part(ALigne.Classe.FINF8);
    case 6:
      return part(ALigne.Classe.FDE8A12);
    case 7:
      return part(ALigne.Classe.FSUPA12);
    case 10:
      return lisible(ALigne.Eleve.FAppreciation);
    // Only the last line of a service carries this text, so it appears once per service.
    case 11:
      return lisible(ALigne.AppreciationAnnuelle);
    default:
      return {};
  }
}

std::string TXiAffichageLivretSansFiliere::TexteCellule(int32_t AColonne, int32_t ALigne) {
  const TypeAffichageLivretSansFiliere* ligne = Ligne(ALigne);
  return ligne != nullptr ? TexteCelluleDeLigne(AColonne, *ligne) : std::string();
}

// Only the two appraisal columns of a service's yearly line can be edited, and only by a known
// teacher; a service shown without its yearly line therefore offers no editable cell. A teacher of
// the service is accepted at once, and any other needs the entry right for that service and class.
// Missing authorization queries refuse here, whereas AppreciationVisibleLivret lets the text be
// read in that case.
bool TXiAffichageLivretSansFiliere::EstCelluleEditable(int32_t AColonne, int32_t ALigne) {
  const TypeAffichageLivretSansFiliere* ligne = Ligne(ALigne);
  if (ligne == nullptr || ligne->EstRegroupement || (AColonne != 10 && AColonne != 11) ||
      ligne->IndicePeriode != kIndiceAnneeLivret || FBase == nullptr || FProfesseur == 0)
    return false;
  if (TableDeBase<TXiService>(*FBase).EstProfesseurDuService(ligne->NumeroService, FProfesseur))
    return true;
  auto* autorisations = FBase->Requetes<TRequetesAutorisation>();
  return autorisations != nullptr && autorisations->ProfPeutSaisirAppreciationService(
                                         FProfesseur, ligne->NumeroService, FClasse);
}

}  // namespace calvane
