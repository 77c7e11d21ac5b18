/*
 * Changes school classes: fields of the class row, and timetable limits held in a separate
 * constraints row that the class points to by number. Single-class setters go through two helpers,
 * ModifierClasse for the class row and ModifierContraintes for the constraints row, while level,
 * division and stream changes also carry over to groups or pupils. The array versions hand the
 * matching single-class setter to ModifierTableauService, so checks and clamping are worked out
 * afresh for each class. A class needs a live constraints row, such as the one
 * AffecterContraintesInitiales attaches, before a timetable limit can be set.
 * NumerosArticlesServiceClasse and DeclarerProxies describe which parameters are row numbers, and
 * of which table, for the invocable proxy.
 */
#include "services/structure/ImplServiceMrv_Classe.h"

#include <algorithm>
#include <functional>
#include <set>

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/Requetes_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/niveaux/ServiceNiveau.h"

namespace calvane {

namespace {

// The reference form assumes that the class table is in the base. Optional tables are looked up
// with TableDeBaseSiPresente instead, whose pointer may be null.
TXiClasse& Classes(TBaseXi& ABase) {
  return TableDeBase<TXiClasse>(ABase);
}

// The pointer form of dynamic_cast gives null for a base of another kind instead of throwing, so
// callers must test the result before using it.
TBaseXiMrv* BaseMrv(TBaseXi& ABase) {
  return dynamic_cast<TBaseXiMrv*>(&ABase);
}

// The grid bounds the shortened days and places; a base without a grid bounds nothing.
const IParametresGrille* Grille(TBaseXi& ABase) {
  // Null comes back both for a base of another kind and for one whose grid pointer is unset;
  // HeuresEcourtees and JoursEcourtes then leave the value as it is.
  const TBaseXiMrv* base = BaseMrv(ABase);
  return base ? base->Blocs().Grille : nullptr;
}

// A row of that table must be live, or 0 when AZeroAutorise.
template <class Table>
void VerifierReference(TBaseXi& ABase, uint32_t ANumero, bool AZeroAutorise) {
  // When the table is missing from the base, no row of it can exist: 0 passes if it is allowed,
  // and anything else throws. With AZeroAutorise true, 0 passes and 12 throws; with false, both
  // throw.
  if (auto* table = TableDeBaseSiPresente<Table>(ABase))
    table->VerifierArticleExiste(ANumero, AZeroAutorise);
  else if (ANumero != 0 || !AZeroAutorise)
    throw EExceptionArticleInexistant(nullptr, ANumero);
}

// One timetable constraint of the class: its constraints row is changed in a transaction; a
// class without a live constraints row cannot take it.
void ModifierContraintes(TServiceClasse& AService, uint32_t AClasse,
                         const std::function<void(TypeContraintesClasse&)>& AChangement) {
  // The class is checked and read before the transaction opens, so a locked class is refused
  // without starting one. Only the constraints row is written here; the class row is read just for
  // its NumeroContraintes.
  TXiClasse& classes = Classes(AService.Base());
  VerifierArticleModifiable(AService, classes, AClasse);
  TypeClasse classe;
  classes.LireArticle(AClasse, classe);
  AService.EnTransaction([&]() -> TRef<IResultat> {
    auto& contraintes = TableDeBase<TXiContraintesClasse>(AService.Base());
    // Two cases are refused alike: 0, meaning that no constraints row was ever attached, and a
    // number whose row no longer exists. The exception carries a result object, not just a text.
    if (classe.NumeroContraintes == 0 || !contraintes.ArticleExiste(classe.NumeroContraintes))
      throw EResultat(TRef<IResultat>(calvane::Creer<TResultatBaseModificationImpossible>()));
    // The constraints row has its own modifiable check, since being allowed to change the class
    // says nothing about this second table.
    VerifierArticleModifiable(AService, contraintes, classe.NumeroContraintes);
    TypeContraintesClasse ligne;
    contraintes.LireArticle(classe.NumeroContraintes, ligne);
    // The change is applied to a copy of the whole row, which is then written back. A callback can
    // therefore read the other limits of the row, as the half-day maxima do with the daily one,
    // and fields it leaves alone keep their values.
    AChangement(ligne);
    contraintes.Modifier(classe.NumeroContraintes, ligne);
    return {};
  });
}

// A guarded one-field change of the class row.
void ModifierClasse(TServiceClasse& AService, uint32_t AClasse,
                    const std::function<void(TypeClasse&)>& AChangement) {
  // ModifierChampService does the checking and the write; AChangement only edits the row it is
  // given. The callbacks capture their arguments by reference, so they must run before the setter
  // returns and must not be stored.
  ModifierChampService(AService, Classes(AService.Base()), AClasse, AChangement, true);
}

// Gives the smaller of the two values, so a value equal to the limit is kept.
uint32_t AuPlus(uint32_t AValeur, uint32_t ALimite) {
  return std::min(AValeur, ALimite);
}

// Places cut at either end of a day stay below the grid's places per day.
uint32_t HeuresEcourtees(TBaseXi& ABase, uint32_t AValeur) {
  // With 10 places per day, 9 stays 9, while 10 and 12 both become 9: cutting a whole day's places
  // would leave nothing of it. Without a grid the value passes unchanged.
  const IParametresGrille* grille = Grille(ABase);
  if (grille && AValeur >= grille->GetPlacesParJour()) return grille->GetPlacesParJourMoins1();
  return AValeur;
}

// Unlike the places, the days may reach the limit itself: with 5 days per week, 5 stays 5 and 7
// becomes 5, since every day of the week may be shortened.
uint32_t JoursEcourtes(TBaseXi& ABase, uint32_t AValeur) {
  const IParametresGrille* grille = Grille(ABase);
  return grille ? AuPlus(AValeur, grille->GetJoursParSemaine()) : AValeur;
}

// A daily maximum bounds the half-day ones; 0 means no limit.
uint32_t SousMaxJournalier(uint32_t AValeur, uint32_t AMaxJournalier) {
  // With a daily maximum of 4, 6 becomes 4 and 3 stays 3. With a daily maximum of 0, 6 stays 6. A
  // half-day value of 0 is never raised, because no unsigned maximum is below it, so "no limit"
  // survives the clamp.
  return AMaxJournalier != 0 && AMaxJournalier < AValeur ? AMaxJournalier : AValeur;
}

// The reset of the timetable constraints: each setter over the classes still standing, with
// the default row's value, in this order. The places cut at the start of the days and the
// half-board days keep their values.
using EtapeReinitialisation = TRef<IResultat> (*)(TServiceClasse&, const std::vector<uint32_t>&,
                                                  const TypeContraintesClasse&);
// Given to each step in place of the caller's option, so that one failing class does not stop the
// step for the others. The caller's own option is applied once, at the end of
// ReInitialiserContraintesTableau.
constexpr TypeOptionOperationTableau kOptionEtape = OOT_ContinuerSiErreurRetourSucces;
// The lambdas capture nothing, which is what lets them convert to plain function pointers in a
// constexpr array. A step that needs more data must receive it through the EtapeReinitialisation
// signature, not through a capture.
constexpr EtapeReinitialisation kEtapesReinitialisation[] = {
    [](TServiceClasse& S, const std::vector<uint32_t>& C, const TypeContraintesClasse& D) {
      return S.ModifierTravailEnDemiJourneeTableau(C, D.TravailEnDemiJournee, kOptionEtape);
    },
    [](TServiceClasse& S, const std::vector<uint32_t>& C, const TypeContraintesClasse& D) {
      // The daily maximum must come before the half-day ones, which are clamped to the daily value
      // stored at that moment. Take a class with a daily maximum of 4 and defaults of 8 per day
      // and 5 per morning: in this order the morning ends at 5, but set first it would be cut to 4
      // and stay there.
      return S.ModifierMaxHeuresParJourTableau(C, D.MaxHeuresParJour, kOptionEtape);
    },
    [](TServiceClasse& S, const std::vector<uint32_t>& C, const TypeContraintesClasse& D) {
      return S.ModifierMaxHeuresMatinTableau(C, D.MaxHeuresMatin, kOptionEtape);
    },
    [](TServiceClasse& S, const std::vector<uint32_t>& C, const TypeContraintesClasse& D) {
      return S.ModifierMaxHeuresApresMidiTableau(C, D.MaxHeuresApresMidi, kOptionEtape);
    },
    [](TServiceClasse& S, const std::vector<uint32_t>& C, const TypeContraintesClasse& D) {
      return S.ModifierMaxMatinsTravaillesTableau(C, D.MaxMatinsTravailles, kOptionEtape);
    },
    [](TServiceClasse& S, const std::vector<uint32_t>& C, const TypeContraintesClasse& D) {
      return S.ModifierMaxApresMidisTravaillesTableau(C, D.MaxApresMidisTravailles, kOptionEtape);
    },
    [](TServiceClasse& S, const std::vector<uint32_t>& C, const TypeContraintesClasse& D) {
      return S.ModifierJoursEcourtesMatinTableau(C, D.JoursEcourtesAuPlusTotGarantis, kOptionEtape);
    },
    [](TServiceClasse& S, const std::vector<uint32_t>& C, const TypeContraintesClasse& D) {
      return S.ModifierJoursEcourtesApresMidiTableau(C, D.JoursEcourtesAuPlusTardGarantis,
                                                     kOptionEtape);
    },
    [](TServiceClasse& S, const std::vector<uint32_t>& C, const TypeContraintesClasse& D) {
      return S.ModifierHeuresEcourteesApresMidiTableau(C, D.NombreHeuresEcourteesAuPlusTard,
                                                       kOptionEtape);
    },
};

// The codes of a date of the orientation procedure: never real dates.
constexpr TDateTime kDateParDefaut = 1.0;
// Fills in the default only where the stored date is still 0, whereas kDateParDefaut replaces the
// stored date whatever it is. Both are compared with ==, which is reliable because 1.0 and 2.0 are
// exact as floating-point values.
constexpr TDateTime kDateParDefautSiVide = 2.0;

}  // namespace

// Lists triples of method, parameter and table key, telling the proxy which numeric parameters are
// row numbers. The strings must match the method and parameter names of the service interface, and
// the third one must be a key of the map built in DeclarerProxies. A new method that takes a row
// number needs its entry here, and one taking a single ANumeroClasse only has to be added to the
// second list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceClasse() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid; the language makes this initialisation happen once even if several threads arrive
  // together.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    // An entry ending in ".Elements" refers to the numbers inside an array parameter, not to the
    // parameter itself.
    std::vector<TNumeroArticleParametre> liste = {
        {"Creer", "ANumeroCree", "Classe"},
        {"CreerInfosCompletAvecContraintes", "ANumeroCree", "Classe"},
        {"CreerInfosCompletAvecContraintes", "ANumeroCalendrierPreferentiel", "Calendrier"},
        {"CreerInfosCompletAvecContraintes", "ANumeroNiveau", "Niveau"},
        {"CreerInfosCompletAvecContraintes", "ANumeroDivisionGEP", "DivisionGEP"},
        {"CreerInfosCompletAvecContraintes", "ANumeroEtablissementBase", "EtablissementBase"},
        {"ModifierCalendrierPreferentiel", "ANumeroCalendrierPreferentiel", "Calendrier"},
        {"ModifierCalendrierPreferentielTableau", "ANumeroCalendrierPreferentiel", "Calendrier"},
        {"ModifierNiveau", "ANumeroNiveau", "Niveau"},
        {"ModifierNiveauTableau", "ANumeroNiveau", "Niveau"},
        {"ModifierDivisionGEP", "ANumeroDivisionGEP", "DivisionGEP"},
        {"ModifierEtablissement", "ANumeroEtablissementBase", "EtablissementBase"},
        {"ModifierEtablissementTableau", "ANumeroEtablissementBase", "EtablissementBase"},
        {"ModifierExamenScolaire", "ANumeroExamenScolaire", "ExamenScolaire"},
        {"ModifierExamenScolaireTableau", "ANumeroExamenScolaire", "ExamenScolaire"},
        {"ModifierFiliere", "ANumeroFiliere", "Filiere"},
        {"ModifierFiliereTableau", "ANumeroFiliere", "Filiere"},
        {"ModifierFiliereTableau", "ATableauClasses.Elements", "Classe"},
        {"ModifierMaquetteReleve", "ANumeroMaquetteReleve", "MaquetteReleve"},
        {"TransfererDEtablissementsVersEtablissement", "ANumeroEtablissementDest",
         "EtablissementBase"},
        {"TransfererDEtablissementsVersEtablissement", "ATableauEtablissements.Elements",
         "EtablissementBase"},
    };
    // Every single-class operation names its class by row number; the class arrays of the
    // other array operations travel as plain numbers.
    for (const std::string_view methode : {"ModifierNom",
                                           "ModifierInfos",
                                           "ModifierEffectif",
                                           "ModifierTravailEnDemiJournee",
                                           "ModifierMaxHeuresParJour",
                                           "ModifierMaxHeuresMatin",
                                           "ModifierMaxHeuresApresMidi",
                                           "ModifierMaxMatinsTravailles",
                                           "ModifierMaxApresMidisTravailles",
                                           "ModifierCalendrierPreferentiel",
                                           "InitialiserNiveau",
                                           "ModifierNiveau",
                                           "ModifierDivisionGEP",
                                           "ModifierNomDivisionGEP",
                                           "ModifierEtablissement",
                                           "ModifierJoursEcourtesMatin",
                                           "ModifierHeuresEcourteesMatin",
                                           "ModifierJoursEcourtesApresMidi",
                                           "ModifierHeuresEcourteesApresMidi",
                                           "ModifierJoursConcernesDemiPension",
                                           "AjouterOuRetirerJoursDansJoursConcernesDemiPension",
                                           "ModifierCouleur",
                                           "AffecterContraintesInitiales",
                                           "ModifierGenreNotation",
                                           "ModifierAttributBulletinPersonnalise",
                                           "ModifierExamenScolaire",
                                           "ModifierFiliere",
                                           "ModifierDatesSaisieOrientations",
                                           "ModifierPublierSaisieOrientations",
                                           "ModifierAttributRelevePersonnalise",
                                           "ModifierPublierBrevet",
                                           "ModifierDatePublierBrevet",
                                           "ModifierPublierCompetence",
                                           "ModifierMaquetteReleve",
                                           "ModifierSuffixePourGroupe",
                                           "Supprimer"})
      liste.push_back({methode, "ANumeroClasse", "Classe"});
    return liste;
  }();
  return numeros;
}

// The row change and the link to the archived history share one transaction, so that the class
// does not carry a new name while its history is still tied to the former one.
void TServiceClasse::ModifierNom(uint32_t ANumeroClasse, const std::string& ANom) {
  EnTransaction([&]() -> TRef<IResultat> {
    ModifierClasse(*this, ANumeroClasse, [&](TypeClasse& AClasse) { AClasse.Nom = ANom; });
    RattacherHistoriqueArchive(ANumeroClasse, ANom);
    return {};
  });
}

void TServiceClasse::ModifierInfos(uint32_t ANumeroClasse, const std::string& AInfos) {
  ModifierClasse(*this, ANumeroClasse, [&](TypeClasse& AClasse) { AClasse.Infos = AInfos; });
}

void TServiceClasse::ModifierEffectif(uint32_t ANumeroClasse, uint32_t AEffectif) {
  ModifierClasse(*this, ANumeroClasse, [&](TypeClasse& AClasse) { AClasse.Effectif = AEffectif; });
}

void TServiceClasse::ModifierTravailEnDemiJournee(uint32_t ANumeroClasse,
                                                  bool ATravailEnDemiJournee) {
  ModifierContraintes(*this, ANumeroClasse, [&](TypeContraintesClasse& AContraintes) {
    AContraintes.TravailEnDemiJournee = ATravailEnDemiJournee;
  });
}

// Lowering the daily maximum also pulls down the half-day maxima, which keeps each of them at or
// below the daily one. Raising it does not restore them, since their earlier values are not kept.
void TServiceClasse::ModifierMaxHeuresParJour(uint32_t ANumeroClasse, uint32_t AMaxHeuresParJour) {
  ModifierContraintes(*this, ANumeroClasse, [&](TypeContraintesClasse& AContraintes) {
    AContraintes.MaxHeuresParJour = AMaxHeuresParJour;
    // A daily maximum of 0 means no limit, so there is nothing to clamp the half-days to and they
    // stay as they are.
    if (AMaxHeuresParJour == 0) return;
    // With a morning of 5 and an afternoon of 3, a new daily maximum of 4 gives 4 and 3. A
    // half-day at 0 stays at 0.
    AContraintes.MaxHeuresMatin = SousMaxJournalier(AContraintes.MaxHeuresMatin, AMaxHeuresParJour);
    AContraintes.MaxHeuresApresMidi =
        SousMaxJournalier(AContraintes.MaxHeuresApresMidi, AMaxHeuresParJour);
  });
}

// Silently lowers a request above the daily maximum instead of refusing it: asking for 6 when the
// day allows 4 stores 4. The value stored can therefore differ from the one passed in.
void TServiceClasse::ModifierMaxHeuresMatin(uint32_t ANumeroClasse, uint32_t AMaxHeuresMatin) {
  ModifierContraintes(*this, ANumeroClasse, [&](TypeContraintesClasse& AContraintes) {
    AContraintes.MaxHeuresMatin = SousMaxJournalier(AMaxHeuresMatin, AContraintes.MaxHeuresParJour);
  });
}

// Clamped to the daily maximum like the morning. The class row is written only once the
// constraints change has gone through; if ModifierContraintes throws, for instance because the
// class has no constraints row, that second write is not reached.
void TServiceClasse::ModifierMaxHeuresApresMidi(uint32_t ANumeroClasse,
                                                uint32_t AMaxHeuresApresMidi) {
  ModifierContraintes(*this, ANumeroClasse, [&](TypeContraintesClasse& AContraintes) {
    AContraintes.MaxHeuresApresMidi =
        SousMaxJournalier(AMaxHeuresApresMidi, AContraintes.MaxHeuresParJour);
  });
  // The class row is written back unchanged, so that its watchers hear of the change.
  TXiClasse& classes = Classes(Base());
  TypeClasse classe;
  classes.LireArticle(ANumeroClasse, classe);
  classes.Modifier(ANumeroClasse, classe);
}

void TServiceClasse::ModifierMaxMatinsTravailles(uint32_t ANumeroClasse,
                                                 uint32_t AMaxMatinsTravailles) {
  ModifierContraintes(*this, ANumeroClasse, [&](TypeContraintesClasse& AContraintes) {
    AContraintes.MaxMatinsTravailles = AMaxMatinsTravailles;
  });
}

void TServiceClasse::ModifierMaxApresMidisTravailles(uint32_t ANumeroClasse,
                                                     uint32_t AMaxApresMidisTravailles) {
  ModifierContraintes(*this, ANumeroClasse, [&](TypeContraintesClasse& AContraintes) {
    AContraintes.MaxApresMidisTravailles = AMaxApresMidisTravailles;
  });
}

// A calendar number of 0 is accepted and stands for no preferred calendar; any other number must
// be a live row. The check comes first, so a bad number leaves the class untouched.
void TServiceClasse::ModifierCalendrierPreferentiel(uint32_t ANumeroClasse,
                                                    uint32_t ANumeroCalendrierPreferentiel) {
  VerifierReference<TXiCalendrier>(Base(), ANumeroCalendrierPreferentiel, true);
  ModifierClasse(*this, ANumeroClasse, [&](TypeClasse& AClasse) {
    AClasse.NumeroCalendrierPreferentiel = ANumeroCalendrierPreferentiel;
  });
}

// Gives a level to a class that has none, trying in turn the level its name suggests, the shared
// level for unplaced classes, an existing level with that label, and lastly a newly created one.
// The level found is set through ModifierNiveau, so the carry-over to groups and the other
// follow-up work are the same as for a manual change.
void TServiceClasse::InitialiserNiveau(uint32_t ANumeroClasse, bool AAvecRepercutionSurGroupe) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiClasse& classes = Classes(Base());
    TypeClasse classe;
    classes.LireArticle(ANumeroClasse, classe);
    // A class that already has a level is left alone, which makes repeated calls harmless. The
    // ClasseBidon row of the table is never given one.
    if (classe.NumeroNiveau != 0 || ANumeroClasse == classes.ClasseBidon()) return {};
    TXiNiveau& niveaux = TableDeBase<TXiNiveau>(Base());
    uint32_t niveau = niveaux.NiveauDeNomDeClasse(classe.Nom);
    if (niveau == 0) niveau = niveaux.NiveauNonDesigne();
    if (niveau == 0) {
      // The classes no name places share one level, found again by its origin.
      const TRef<IServiceNiveau> service = ServiceDe<IServiceNiveau>(*this);
      const std::string libelle(kLibelleNiveauNonDesigne);
      niveau = niveaux.ChercherParLibelle(libelle, true);
      // Creer hands the new number back through niveau. A level that already bears the label is
      // reused, which avoids a second one with the same name.
      if (niveau == 0) service->Creer(libelle, niveau);
      TypeNiveau ligne;
      // The row is read back before the change so that only OrigineCreation differs. The mark is
      // set on a reused level as well as on a new one, so that a later call can find it through
      // NiveauNonDesigne without going by its label.
      niveaux.LireArticle(niveau, ligne);
      ligne.OrigineCreation = OCN_Util_NonDesigne;
      service->Modifier(niveau, ligne);
    }
    ModifierNiveau(ANumeroClasse, niveau, AAvecRepercutionSurGroupe);
    return {};
  });
}

// Changes the class's level, then passes the change on. RepercuterChangementNiveau runs for any
// real change, while the groups follow only when AAvecRepercutionSurGroupe is set. It all happens
// in one transaction, so that class and groups move together.
void TServiceClasse::ModifierNiveau(uint32_t ANumeroClasse, uint32_t ANumeroNiveau,
                                    bool AAvecRepercutionSurGroupe) {
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierReference<TXiNiveau>(Base(), ANumeroNiveau, true);
    TXiClasse& classes = Classes(Base());
    TypeClasse classe;
    classes.LireArticle(ANumeroClasse, classe);
    // The old level must be kept before the row is overwritten: both the carry-over and the choice
    // of groups below depend on it.
    const uint32_t ancien = classe.NumeroNiveau;
    // Setting the level the class already has does nothing at all: no write, no carry-over, and no
    // groups touched.
    if (ANumeroNiveau == ancien) return {};
    classe.NumeroNiveau = ANumeroNiveau;
    classes.Modifier(ANumeroClasse, classe);
    RepercuterChangementNiveau(ANumeroClasse, ancien, ANumeroNiveau);
    if (!AAvecRepercutionSurGroupe) return {};
    TBaseXiMrv* base = BaseMrv(Base());
    TRequetesGroupe* requetes = base ? base->Requetes<TRequetesGroupe>() : nullptr;
    // Without the group queries the groups cannot be found; the class keeps its new level and the
    // groups are left as they are, without an error.
    if (!requetes) return {};
    auto& groupes = TableDeBase<TXiGroupe>(Base());
    // Only groups still at the class's old level follow. If the class goes from level 3 to level
    // 5, a group at 3 becomes 5, while a group at 4, set differently from the class, stays at 4.
    for (const uint32_t groupe : requetes->GroupesDeClasse(ANumeroClasse))
      if (groupes.Donnees(groupe).NumeroNiveau == ancien)
        ServiceDe<IServiceGroupe>(*this)->ModifierNiveau(groupe, ANumeroNiveau);
    return {};
  });
}

// Each class goes through ModifierNiveau with its own old level, so the groups that follow are
// chosen class by class.
TRef<IResultat> TServiceClasse::ModifierNiveauTableau(const std::vector<uint32_t>& ATableauClasses,
                                                      uint32_t ANumeroNiveau,
                                                      bool AAvecRepercutionSurGroupe,
                                                      TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauClasses, AOption, Classes(Base()), [&](uint32_t AClasse) {
    ModifierNiveau(AClasse, ANumeroNiveau, AAvecRepercutionSurGroupe);
  });
}

// Attaches the class to a division and copies details from it. Both checks are made before the
// transaction opens, and the row read here is the copy that is changed and written inside it.
void TServiceClasse::ModifierDivisionGEP(uint32_t ANumeroClasse, uint32_t ANumeroDivisionGEP,
                                         bool AUpdateNomDivisionGEP) {
  TXiClasse& classes = Classes(Base());
  VerifierArticleModifiable(*this, classes, ANumeroClasse);
  TypeClasse classe;
  classes.LireArticle(ANumeroClasse, classe);
  VerifierReference<TXiDivisionGEP>(Base(), ANumeroDivisionGEP, true);
  EnTransaction([&]() -> TRef<IResultat> {
    // 0 detaches the class from its division. In that case the headcount and the establishment
    // copied earlier stay, and only the division name may be cleared.
    classe.NumeroDivisionGEP = ANumeroDivisionGEP;
    if (ANumeroDivisionGEP != 0) {
      TypeDivisionGEP division;
      TableDeBase<TXiDivisionGEP>(Base()).LireArticle(ANumeroDivisionGEP, division);
      if (AUpdateNomDivisionGEP) classe.NomDivisionGEP = division.Nom;
      // The division's headcount only fills a gap: a class at 0 facing a division of 28 becomes
      // 28, but a class at 25 stays at 25.
      if (classe.Effectif == 0) classe.Effectif = division.Effectif;
      // A division without an establishment does not erase the one the class already has.
      if (division.NumeroEtablissementBase != 0)
        classe.NumeroEtablissementBase = division.NumeroEtablissementBase;
    } else if (AUpdateNomDivisionGEP) {
      // The flag governs the name in both directions: without it, detaching the class leaves the
      // old division name in place.
      classe.NomDivisionGEP.clear();
    }
    classes.Modifier(ANumeroClasse, classe);
    // Called after the row is written, so that the group service, when it reads the class, finds
    // the new division and establishment. Being inside the same transaction, it stands or falls
    // with the class change.
    ServiceDe<IServiceGroupe>(*this)->MettreAJourContratDeClasse(ANumeroClasse);
    return {};
  });
}

void TServiceClasse::ModifierNomDivisionGEP(uint32_t ANumeroClasse,
                                            const std::string& ANomDivisionGEP) {
  ModifierClasse(*this, ANumeroClasse,
                 [&](TypeClasse& AClasse) { AClasse.NomDivisionGEP = ANomDivisionGEP; });
}

// Here 0 is refused, unlike the calendar, level, exam and stream references: this setter can move
// a class to another establishment but cannot leave it without one.
void TServiceClasse::ModifierEtablissement(uint32_t ANumeroClasse,
                                           uint32_t ANumeroEtablissementBase) {
  VerifierReference<TXiEtablissementBase>(Base(), ANumeroEtablissementBase, false);
  ModifierChampService(*this, Classes(Base()), ANumeroClasse, [&](TypeClasse& AClasse) {
    AClasse.NumeroEtablissementBase = ANumeroEtablissementBase;
  });
}

// The days are clamped to the grid before the constraints row is touched. "Matin" in the method
// corresponds to the "AuPlusTot" fields of the row, and "ApresMidi" to the "AuPlusTard" ones.
void TServiceClasse::ModifierJoursEcourtesMatin(uint32_t ANumeroClasse,
                                                uint32_t AJoursEcourtesMatin) {
  const uint32_t jours = JoursEcourtes(Base(), AJoursEcourtesMatin);
  ModifierContraintes(*this, ANumeroClasse, [&](TypeContraintesClasse& AContraintes) {
    AContraintes.JoursEcourtesAuPlusTotGarantis = jours;
  });
}

// The number of places is held below the grid's places per day, so a request for the whole day or
// more is reduced, not refused. ReInitialiserContraintesTableau has no step for this value.
void TServiceClasse::ModifierHeuresEcourteesMatin(uint32_t ANumeroClasse,
                                                  uint32_t AHeuresEcourteesMatin) {
  const uint32_t heures = HeuresEcourtees(Base(), AHeuresEcourteesMatin);
  ModifierContraintes(*this, ANumeroClasse, [&](TypeContraintesClasse& AContraintes) {
    AContraintes.NombreHeuresEcourteesAuPlusTot = heures;
  });
}

void TServiceClasse::ModifierJoursEcourtesApresMidi(uint32_t ANumeroClasse,
                                                    uint32_t AJoursEcourtesApresMidi) {
  const uint32_t jours = JoursEcourtes(Base(), AJoursEcourtesApresMidi);
  ModifierContraintes(*this, ANumeroClasse, [&](TypeContraintesClasse& AContraintes) {
    AContraintes.JoursEcourtesAuPlusTardGarantis = jours;
  });
}

// Clamped like the morning places but stored in its own field. The two ends of the day are limited
// separately: neither setter looks at the other's value.
void TServiceClasse::ModifierHeuresEcourteesApresMidi(uint32_t ANumeroClasse,
                                                      uint32_t AHeuresEcourteesApresMidi) {
  const uint32_t heures = HeuresEcourtees(Base(), AHeuresEcourteesApresMidi);
  ModifierContraintes(*this, ANumeroClasse, [&](TypeContraintesClasse& AContraintes) {
    AContraintes.NombreHeuresEcourteesAuPlusTard = heures;
  });
}

// Replaces the whole set of days; to change some days and keep the rest, use
// AjouterOuRetirerJoursDansJoursConcernesDemiPension.
void TServiceClasse::ModifierJoursConcernesDemiPension(uint32_t ANumeroClasse,
                                                       TypeJoursSemaine AJoursConcernes) {
  ModifierContraintes(*this, ANumeroClasse, [&](TypeContraintesClasse& AContraintes) {
    AContraintes.JoursConcernesDemiPension = AJoursConcernes;
  });
}

void TServiceClasse::AjouterOuRetirerJoursDansJoursConcernesDemiPension(
    uint32_t ANumeroClasse, TypeJoursSemaine AJoursConcernes, bool AAjout) {
  // The days are bits of a mask. Starting from 0101, adding 0110 gives 0111 and removing 0110
  // gives 0001. Adding a day already present, or removing one that is absent, changes nothing.
  ModifierContraintes(*this, ANumeroClasse, [&](TypeContraintesClasse& AContraintes) {
    AContraintes.JoursConcernesDemiPension =
        AAjout ? AContraintes.JoursConcernesDemiPension | AJoursConcernes
               : AContraintes.JoursConcernesDemiPension & ~AJoursConcernes;
  });
}

void TServiceClasse::ModifierCouleur(uint32_t ANumeroClasse, TColor ACouleur) {
  ModifierClasse(*this, ANumeroClasse, [&](TypeClasse& AClasse) { AClasse.Couleur = ACouleur; });
}

// Gives the class a fresh constraints row filled with the table's default values, and overwrites
// whatever number the class held. The setters that go through ModifierContraintes fail on a class
// until such a row is attached.
void TServiceClasse::AffecterContraintesInitiales(uint32_t ANumeroClasse) {
  EnTransaction([&]() -> TRef<IResultat> {
    TXiClasse& classes = Classes(Base());
    TypeClasse classe;
    classes.LireArticle(ANumeroClasse, classe);
    auto& contraintes = TableDeBase<TXiContraintesClasse>(Base());
    // The constraints row is created first because its number is what the class row stores. The
    // shared transaction ties the two writes together, so that neither a row without a class nor a
    // class without its row is left behind.
    classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    classes.Modifier(ANumeroClasse, classe);
    return {};
  });
}

void TServiceClasse::ModifierAttributBulletinPersonnalise(uint32_t ANumeroClasse,
                                                          bool ABulletinPersonnalise) {
  ModifierClasse(*this, ANumeroClasse, [&](TypeClasse& AClasse) {
    AClasse.BulletinPersonnalise = ABulletinPersonnalise;
  });
}

void TServiceClasse::ModifierExamenScolaire(uint32_t ANumeroClasse,
                                            uint32_t ANumeroExamenScolaire) {
  // Puts the reference check and the write in the same transaction. An exam number of 0 is
  // accepted and removes the link.
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierReference<TXiExamenScolaire>(Base(), ANumeroExamenScolaire, true);
    ModifierClasse(*this, ANumeroClasse, [&](TypeClasse& AClasse) {
      AClasse.NumeroExamenScolaire = ANumeroExamenScolaire;
    });
    return {};
  });
}

// Sets the stream on the class and on its pupils. 0 is accepted and is passed on to the pupils as
// well, so removing the stream from a class removes it from them too.
void TServiceClasse::ModifierFiliere(uint32_t ANumeroClasse, uint32_t ANumeroFiliere) {
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierReference<TXiFiliere>(Base(), ANumeroFiliere, true);
    ModifierClasse(*this, ANumeroClasse,
                   [&](TypeClasse& AClasse) { AClasse.NumeroFiliere = ANumeroFiliere; });
    // Its pupils over the year follow, all or none.
    std::vector<uint32_t> eleves;
    // Gathers the pupil numbers before any pupil is changed, so that the query's result is not
    // being walked while the pupil service writes. If the base has no pupil queries, only the
    // class changes.
    if (const TBaseXiMrv* base = BaseMrv(Base()); base && base->RequetesEleve())
      for (const uint32_t eleve : base->RequetesEleve()->ElevesDontClasseSurAnnee(ANumeroClasse))
        eleves.push_back(eleve);
    if (!eleves.empty())
      ServiceDe<IServiceEleve>(*this)->ModifierNumeroFiliereTableau(eleves, ANumeroFiliere,
                                                                    OOT_AnnulerSiErreur);
    return {};
  });
}

// Sets the chosen dates of the orientation procedure; steps outside AEnsembleDates keep theirs.
// ADate is either a real date, stored as it is, or one of the two codes asking for the default. An
// ADate of 0 counts as a plain value and clears the date, after which kDateParDefautSiVide would
// fill it again.
void TServiceClasse::ModifierDatesSaisieOrientations(uint32_t ANumeroClasse,
                                                     TypeSetDateSaisieOrientation AEnsembleDates,
                                                     TDateTime ADate) {
  TBaseXiMrv* base = BaseMrv(Base());
  // The queries may be missing. That matters only when a default has to be worked out: storing a
  // real date does not need them, which is why the test is made inside the loop and not here.
  TRequetesClasse* requetes = base ? base->Requetes<TRequetesClasse>() : nullptr;
  ModifierClasse(*this, ANumeroClasse, [&](TypeClasse& AClasse) {
    for (const TypeDateSaisieOrientation etape :
         {DSO_Debut1iereDemandeFamille, DSO_Fin1iereDemandeFamille, DSO_Debut2iemeDemandeFamille,
          DSO_Fin2iemeDemandeFamille, DSO_Avis, DSO_Decision}) {
      if (!AEnsembleDates.Contient(etape)) continue;
      // A reference into the row, so assigning to date below changes the class itself.
      TDateTime& date = AClasse.DatesSaisieOrientations[etape];
      // With ADate at 1.0 this is true for any stored date. With 2.0 it is true only for a stored
      // 0. With a real date it is false.
      const bool parDefaut =
          ADate == kDateParDefaut || (ADate == kDateParDefautSiVide && date == 0);
      // The code 2.0 with a date already filled in: the date is kept. Without this line the code
      // itself would be stored below as if it were a real date.
      if (ADate == kDateParDefautSiVide && !parDefaut) continue;
      if (!parDefaut) {
        date = ADate;
        continue;
      }
      if (!requetes) throw EOperationNonApplicable("Requêtes des classes non disponibles");
      // The default is looked up for each class and step, so one call can give different dates to
      // different steps.
      date = requetes->DateParDefautSaisieOrientation(ANumeroClasse, etape);
    }
  });
}

// AEnsemblePublier says which flags to change and APublier gives their common value. Choosing only
// PSO_Avis with false hides that one and leaves the other two as they were.
void TServiceClasse::ModifierPublierSaisieOrientations(
    uint32_t ANumeroClasse, TypeSetPublierSaisieOrientation AEnsemblePublier, bool APublier) {
  ModifierClasse(*this, ANumeroClasse, [&](TypeClasse& AClasse) {
    for (const TypePublierSaisieOrientation publication :
         {PSO_DemandeFamille, PSO_Avis, PSO_Decision})
      if (AEnsemblePublier.Contient(publication))
        AClasse.PublierSaisieOrientations[publication] = APublier;
  });
}

void TServiceClasse::ModifierAttributRelevePersonnalise(uint32_t ANumeroClasse,
                                                        bool ARelevePersonnalise) {
  ModifierClasse(*this, ANumeroClasse,
                 [&](TypeClasse& AClasse) { AClasse.RelevePersonnalise = ARelevePersonnalise; });
}

void TServiceClasse::ModifierPublierBrevet(uint32_t ANumeroClasse, bool APublierBrevet) {
  ModifierClasse(*this, ANumeroClasse,
                 [&](TypeClasse& AClasse) { AClasse.PublierBrevet = APublierBrevet; });
}

void TServiceClasse::ModifierDatePublierBrevet(uint32_t ANumeroClasse,
                                               TDateTime ADatePublierBrevet) {
  ModifierClasse(*this, ANumeroClasse,
                 [&](TypeClasse& AClasse) { AClasse.DatePublierBrevet = ADatePublierBrevet; });
}

void TServiceClasse::ModifierPublierCompetence(uint32_t ANumeroClasse, bool APublierCompetence) {
  ModifierClasse(*this, ANumeroClasse,
                 [&](TypeClasse& AClasse) { AClasse.PublierCompetence = APublierCompetence; });
}

void TServiceClasse::ModifierMaquetteReleve(uint32_t ANumeroClasse,
                                            uint32_t ANumeroMaquetteReleve) {
  ModifierClasse(*this, ANumeroClasse, [&](TypeClasse& AClasse) {
    AClasse.NumeroMaquetteReleve = ANumeroMaquetteReleve;
  });
}

void TServiceClasse::ModifierSuffixePourGroupe(uint32_t ANumeroClasse,
                                               const std::string& ASuffixe) {
  ModifierClasse(*this, ANumeroClasse,
                 [&](TypeClasse& AClasse) { AClasse.SuffixePourGroupe = ASuffixe; });
}

// Puts the constraints of many classes back to their defaults, one setter at a time over all the
// classes, instead of class by class. The steps run inside a single transaction and use the public
// array setters, so the usual checks and clamping apply to the defaults too.
TRef<IResultat> TServiceClasse::ReInitialiserContraintesTableau(
    const std::vector<uint32_t>& ATableauClasses, TypeOptionOperationTableau AOption) {
  // The set removes duplicates, so a class given twice is reset once, and it lets a failing class
  // be dropped by number.
  std::set<uint32_t> restantes(ATableauClasses.begin(), ATableauClasses.end());
  return EnTransaction([&]() -> TRef<IResultat> {
    const TRef<TResultatBaseModificationTableauPartielle> resultat =
        calvane::Creer<TResultatBaseModificationTableauPartielle>();
    resultat->FixerTable(&Classes(Base()));
    // A new, unsaved row supplies the default values; it is read once and shared by the steps, so
    // that the classes are all reset to the same figures.
    const TypeContraintesClasse defaut = TableDeBase<TXiContraintesClasse>(Base()).NouvelArticle();
    for (const EtapeReinitialisation etape : kEtapesReinitialisation) {
      // Copied afresh for each step, because the setters take a vector and the set shrinks as
      // classes fail.
      const std::vector<uint32_t> classes(restantes.begin(), restantes.end());
      const TRef<IResultat> sousResultat = etape(*this, classes, defaut);
      // A class that fails one step is left out of the following ones, so its error is not
      // reported again at each of them. If class 7 fails on the daily maximum, the half-day maxima
      // are no longer tried on it.
      for (const uint32_t echec : ArticlesEnErreurDeResultat(sousResultat)) restantes.erase(echec);
      resultat->AjouterResultat(sousResultat);
    }
    // The errors of the steps have been gathered in one result; only here does the caller's option
    // decide what they amount to for the operation as a whole.
    return resultat->ResultatFinal(AOption);
  });
}

TRef<IResultat> TServiceClasse::ModifierInfosTableau(const std::vector<uint32_t>& ATableauClasses,
                                                     const std::string& AInfos,
                                                     TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierInfos(AClasse, AInfos); }, false);
}

TRef<IResultat> TServiceClasse::ModifierEffectifTableau(
    const std::vector<uint32_t>& ATableauClasses, uint32_t AEffectif,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierEffectif(AClasse, AEffectif); }, false);
}

// A class without a live constraints row makes the single-class setter throw; what this means for
// the rest of the array depends on AOption. The same holds for the other array setters of
// timetable limits.
TRef<IResultat> TServiceClasse::ModifierTravailEnDemiJourneeTableau(
    const std::vector<uint32_t>& ATableauClasses, bool ATravailEnDemiJournee,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierTravailEnDemiJournee(AClasse, ATravailEnDemiJournee); },
      false);
}

// The half-day maxima are lowered according to each class's own row. With a daily value of 5, a
// class whose morning is 6 ends at 5, while one whose morning is 4 keeps 4.
TRef<IResultat> TServiceClasse::ModifierMaxHeuresParJourTableau(
    const std::vector<uint32_t>& ATableauClasses, uint32_t AMaxHeuresParJour,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierMaxHeuresParJour(AClasse, AMaxHeuresParJour); }, false);
}

// The same request can be stored differently: 6 becomes 5 for a class with a daily maximum of 5
// and stays 6 for a class without one.
TRef<IResultat> TServiceClasse::ModifierMaxHeuresMatinTableau(
    const std::vector<uint32_t>& ATableauClasses, uint32_t AMaxHeuresMatin,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierMaxHeuresMatin(AClasse, AMaxHeuresMatin); }, false);
}

TRef<IResultat> TServiceClasse::ModifierMaxHeuresApresMidiTableau(
    const std::vector<uint32_t>& ATableauClasses, uint32_t AMaxHeuresApresMidi,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierMaxHeuresApresMidi(AClasse, AMaxHeuresApresMidi); }, false);
}

TRef<IResultat> TServiceClasse::ModifierMaxMatinsTravaillesTableau(
    const std::vector<uint32_t>& ATableauClasses, uint32_t AMaxMatinsTravailles,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierMaxMatinsTravailles(AClasse, AMaxMatinsTravailles); }, false);
}

TRef<IResultat> TServiceClasse::ModifierMaxApresMidisTravaillesTableau(
    const std::vector<uint32_t>& ATableauClasses, uint32_t AMaxApresMidisTravailles,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierMaxApresMidisTravailles(AClasse, AMaxApresMidisTravailles); },
      false);
}

// The calendar number is checked again for each class, so a number that does not exist is an error
// on each class tried, not a single refusal up front.
TRef<IResultat> TServiceClasse::ModifierCalendrierPreferentielTableau(
    const std::vector<uint32_t>& ATableauClasses, uint32_t ANumeroCalendrierPreferentiel,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) {
        ModifierCalendrierPreferentiel(AClasse, ANumeroCalendrierPreferentiel);
      },
      false);
}

TRef<IResultat> TServiceClasse::ModifierEtablissementTableau(
    const std::vector<uint32_t>& ATableauClasses, uint32_t ANumeroEtablissementBase,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierEtablissement(AClasse, ANumeroEtablissementBase); }, false);
}

// Moves to one establishment the classes attached to any of the given ones. If the destination is
// itself in the list, its own classes are selected too and are written again with the same value.
void TServiceClasse::TransfererDEtablissementsVersEtablissement(
    uint32_t ANumeroEtablissementDest, const std::vector<uint32_t>& ATableauEtablissements) {
  // A set, because membership is tested once per class; repeated establishment numbers have no
  // effect.
  const std::set<uint32_t> etablissements(ATableauEtablissements.begin(),
                                          ATableauEtablissements.end());
  TXiClasse& classes = Classes(Base());
  std::vector<uint32_t> aTransferer;
  // The numbers are collected before anything is written, as the moves change the very field that
  // this loop selects on.
  for (const uint32_t classe : classes.ListeNumeros())
    if (classes.ArticleExiste(classe) &&
        etablissements.contains(classes.Donnees(classe).NumeroEtablissementBase))
      aTransferer.push_back(classe);
  // Classes are handled in ascending row number, whatever order the table lists them in.
  std::sort(aTransferer.begin(), aTransferer.end());
  // The classes that could move stay moved; the caller learns that some could not.
  const TRef<IResultat> resultat =
      ModifierEtablissementTableau(aTransferer, ANumeroEtablissementDest, OOT_ContinuerSiErreur);
  // A null result counts as success. The exception comes after the moves have been attempted, so a
  // caller that catches it must not assume that nothing changed.
  if (resultat && resultat->EstErreur())
    throw EEtapeRefusee("Classe non transferée vers un autre établissement");
}

// The grid belongs to the base and not to the class, so the clamped number of days comes out the
// same for each class of the array.
TRef<IResultat> TServiceClasse::ModifierJoursEcourtesMatinTableau(
    const std::vector<uint32_t>& ATableauClasses, uint32_t AJoursEcourtesMatin,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierJoursEcourtesMatin(AClasse, AJoursEcourtesMatin); }, false);
}

TRef<IResultat> TServiceClasse::ModifierHeuresEcourteesMatinTableau(
    const std::vector<uint32_t>& ATableauClasses, uint32_t AHeuresEcourteesMatin,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierHeuresEcourteesMatin(AClasse, AHeuresEcourteesMatin); },
      false);
}

TRef<IResultat> TServiceClasse::ModifierJoursEcourtesApresMidiTableau(
    const std::vector<uint32_t>& ATableauClasses, uint32_t AJoursEcourtesApresMidi,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierJoursEcourtesApresMidi(AClasse, AJoursEcourtesApresMidi); },
      false);
}

TRef<IResultat> TServiceClasse::ModifierHeuresEcourteesApresMidiTableau(
    const std::vector<uint32_t>& ATableauClasses, uint32_t AHeuresEcourteesApresMidi,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) {
        ModifierHeuresEcourteesApresMidi(AClasse, AHeuresEcourteesApresMidi);
      },
      false);
}

// Gives the classes the same set of days, erasing any differences between them;
// AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau keeps the days it is not asked to
// change.
TRef<IResultat> TServiceClasse::ModifierJoursConcernesDemiPensionTableau(
    const std::vector<uint32_t>& ATableauClasses, TypeJoursSemaine AJoursConcernes,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierJoursConcernesDemiPension(AClasse, AJoursConcernes); },
      false);
}

TRef<IResultat> TServiceClasse::ModifierCouleurTableau(const std::vector<uint32_t>& ATableauClasses,
                                                       TColor ACouleur,
                                                       TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierCouleur(AClasse, ACouleur); }, false);
}

TRef<IResultat> TServiceClasse::ModifierExamenScolaireTableau(
    const std::vector<uint32_t>& ATableauClasses, uint32_t ANumeroExamenScolaire,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierExamenScolaire(AClasse, ANumeroExamenScolaire); }, true);
}

// Each class brings its own pupils along. The all-or-none rule for pupils applies within one
// class, while AOption governs what happens between classes.
TRef<IResultat> TServiceClasse::ModifierFiliereTableau(const std::vector<uint32_t>& ATableauClasses,
                                                       uint32_t ANumeroFiliere,
                                                       TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierFiliere(AClasse, ANumeroFiliere); }, true);
}

TRef<IResultat> TServiceClasse::ModifierAttributRelevePersonnaliseTableau(
    const std::vector<uint32_t>& ATableauClasses, bool ARelevePersonnalise,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierAttributRelevePersonnalise(AClasse, ARelevePersonnalise); },
      true);
}

TRef<IResultat> TServiceClasse::ModifierPublierBrevetTableau(
    const std::vector<uint32_t>& ATableauClasses, bool APublierBrevet,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierPublierBrevet(AClasse, APublierBrevet); }, true);
}

TRef<IResultat> TServiceClasse::ModifierDatePublierBrevetTableau(
    const std::vector<uint32_t>& ATableauClasses, TDateTime ADatePublierBrevet,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierDatePublierBrevet(AClasse, ADatePublierBrevet); }, true);
}

// The codes are resolved class by class. With kDateParDefautSiVide, a class whose date is 0
// receives its default while the next, already dated, keeps its own.
TRef<IResultat> TServiceClasse::ModifierDatesSaisieOrientationsTableau(
    const std::vector<uint32_t>& ATableauClasses, TypeSetDateSaisieOrientation AEnsembleDates,
    TDateTime ADate, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) { ModifierDatesSaisieOrientations(AClasse, AEnsembleDates, ADate); },
      true);
}

TRef<IResultat> TServiceClasse::ModifierPublierSaisieOrientationsTableau(
    const std::vector<uint32_t>& ATableauClasses, TypeSetPublierSaisieOrientation AEnsemblePublier,
    bool APublier, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) {
        ModifierPublierSaisieOrientations(AClasse, AEnsemblePublier, APublier);
      },
      true);
}

// Applies the same days to each class's own mask: adding 0010 turns 0001 into 0011 for one class
// and 0100 into 0110 for another.
TRef<IResultat> TServiceClasse::AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(
    const std::vector<uint32_t>& ATableauClasses, TypeJoursSemaine AJoursConcernes, bool AAjout,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauClasses, AOption, Classes(Base()),
      [&](uint32_t AClasse) {
        AjouterOuRetirerJoursDansJoursConcernesDemiPension(AClasse, AJoursConcernes, AAjout);
      },
      false);
}

// Registers the service interface for remote-style invocation and tells its description which
// parameters are row numbers, using the list from NumerosArticlesServiceClasse.
void TServiceClasse::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceClasse>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The keys of this map are the third strings of that list, so renaming one means renaming it in
  // both places. Apart from the class table, which must be there, a table missing from the base is
  // passed as a null pointer instead of preventing the registration.
  DeclarerNumerosArticles(
      description, NumerosArticlesServiceClasse(), RuzBase(),
      {{"Classe", &Classes(Base())},
       {"Calendrier", TableDeBaseSiPresente<TXiCalendrier>(Base())},
       {"Niveau", TableDeBaseSiPresente<TXiNiveau>(Base())},
       {"DivisionGEP", TableDeBaseSiPresente<TXiDivisionGEP>(Base())},
       {"EtablissementBase", TableDeBaseSiPresente<TXiEtablissementBase>(Base())},
       {"ExamenScolaire", TableDeBaseSiPresente<TXiExamenScolaire>(Base())},
       {"Filiere", TableDeBaseSiPresente<TXiFiliere>(Base())},
       {"MaquetteReleve", TableDeBaseSiPresente<TXiMaquetteReleve>(Base())}});
  // AContraintesClasse is a whole constraints row and not a number, so it cannot go in the list
  // above and is declared separately, with its own table.
  DeclarerArticleService(description, "CreerInfosCompletAvecContraintes", "AContraintesClasse",
                         RuzBase(), TableDeBaseSiPresente<TXiContraintesClasse>(Base()));
}

}  // namespace calvane
