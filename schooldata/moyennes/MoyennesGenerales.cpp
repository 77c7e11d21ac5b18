/*
 * Computes averages in the grading context of the moment: a pupil's general average, a class's or
 * group's averages in a service, a class's general averages and a service's extremes. Inputs come
 * partly from current rows and partly from the context's period, so the wrappers at the end make a
 * row current, switch the context and let guards undo both. With shared look-ups open, averages
 * they hold can be read without moving rows; the others go through
 * CalculerMoyennesServiceDuContexte, by term or by year. Class and group results pass through
 * TypeMoyennesDesEleves, whose Donner hands out means, rank and table.
 */
#include "schooldata/moyennes/MoyennesGenerales.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/moyennes/ClassesDesElevesRetenues.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/IndexCalculMoyennes.h"
#include "schooldata/moyennes/IterateursBase.h"
#include "schooldata/moyennes/MoyenneEleveService.h"
#include "schooldata/moyennes/MoyennesAnnuelles.h"
#include "schooldata/moyennes/PeriodeNotation.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/moyennes/Service.h"
#include "schooldata/moyennes/TablesMoyennes.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// Reads the date at the time of the call: after ReconstruirePeriodeNotationCalcul the same call
// may give another day, so it must be taken once the context is set.
TDateTime DebutContexte() {
  return TContexteNotation::Instance().PeriodeNotationCalcul.DateDebutNotation;
}
TDateTime FinContexte() {
  return TContexteNotation::Instance().PeriodeNotationCalcul.DateFinNotation;
}

// Keeps the set's own order, on which the general averages rely to get their services in
// increasing order.
std::vector<uint32_t> ListeDe(const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> liste;
  liste.reserve(static_cast<size_t>(AEnsemble.Count()));
  for (const uint32_t valeur : AEnsemble) liste.push_back(valeur);
  return liste;
}

// AServices in increasing order.
void MoyennesGeneralesDeServices(TBaseXi& ABase, const std::vector<uint32_t>& AServices,
                                 uint32_t AProfesseur, uint32_t AClasse, bool ACoefficientsNuls,
                                 TypeArrondiNote AArrondi, TypeNote& AHyper, TypeNote& ANette,
                                 TypeNote& ABrute, TDateTime ADatePublication) {
  TIndexCalculMoyennes* index = TIndexCalculMoyennes::Actif(ABase);
  // Brought in line with the context before anything held is read, since the context may have
  // changed since the last use.
  if (index) index->SuivreContexte();
  // With the shared look-ups, the query objects and tables they found once.
  auto* calcul = index ? index->Calcul() : RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
  auto* notation = index ? index->Notation() : RequetesDeBaseMrv<TRequetesServiceNotation>(ABase);
  if (!calcul || !notation) return;
  auto& services = index ? index->Services() : TableDeBase<TXiService>(ABase);
  // A term's service averages take their service as given; the year's are left the current
  // service they always had.
  const bool annuelles = TContexteNotation::Instance().ChoixNotationCourant == AnneeComplete;
  // Kept from the first computation that may move them: a pupil whose averages the look-ups
  // hold moves none.
  std::optional<TGardeLignesCourantes> garde;
  // Creates the guard at the first call and does nothing afterwards, so the rows put back on
  // return are those from before the first move.
  auto garder = [&] {
    if (!garde) garde.emplace(services, TableDeBase<TXiCoefficientGeneral>(ABase));
  };
  if (!index || annuelles) garder();
  const uint32_t eleve =
      (index ? index->Eleves() : TableDeBase<TXiEleve>(ABase)).Courant().NumeroArticleCourant();
  // The pupil's general coefficients: those of his coefficient set of the context period.
  const uint32_t periode =
      TContexteNotation::Instance().PeriodeNotationCalcul.NumeroPeriodeNotation;
  const uint32_t jeu =
      (index ? index->JeuxCoefficients() : TableDeBase<TXiRelationEleveJeuCoefficient>(ABase))
          .JeuCoefficientDeLEleve(eleve, periode);
  // One service's averages with its weight and optional flag, kept aside until it is known whether
  // a service is optional, which decides how the means are taken.
  struct TMoyennesService {
    TypeNote Brute = 0;
    TypeNote Nette = 0;
    TypeNote Hyper = 0;
    TypeNote Coefficient = 0;
    bool Facultatif = false;
  };
  using TServiceDeMoyenneGenerale = TIndexCalculMoyennes::TServiceDeMoyenneGenerale;
  // A service that is not a subject's returns early with DeMatiere false; the loop below skips it,
  // so its optional flag and coefficient are not looked up.
  auto lireService = [&](uint32_t AService) {
    TServiceDeMoyenneGenerale lu;
    lu.DeMatiere = services.EstUnServiceDeMatiere(AService);
    if (!lu.DeMatiere) return lu;
    lu.Facultatif = TService::EstServiceFacultatif(services, AService);
    lu.Coefficient = notation->CoefficientGeneralDuService(AService, periode, 0, jeu);
    return lu;
  };
  // Each sum gives both means: the raw one of the raw averages, the weighted ones of the others.
  const TypeNote bareme = calcul->BaremeCalcul();
  TSommesNotesOrdinaires brutes, nettes, hypers;
  // The service's coefficient weighs the net average alone; the raw and hyper ones count one each.
  // Net averages 10 and 14 with coefficients 1 and 3 give (10 + 42) / 4 = 13, while raw averages
  // of 10 and 14 give 12.
  auto ajouterOrdinaires = [&](TypeNote ABrute, TypeNote ANetteLue, TypeNote AHyperLue,
                               TypeNote ACoefficient) {
    brutes.Ajouter(ABrute, KNoteUn, bareme, false, bareme);
    nettes.Ajouter(ANetteLue, ACoefficient, bareme, false, bareme);
    hypers.Ajouter(AHyperLue, KNoteUn, bareme, false, bareme);
  };
  // Each call yields a raw and a weighted mean, and the one not wanted goes to inutilisee. The raw
  // mean is asked for without AArrondi, the two others with it.
  auto conclureOrdinaires = [&] {
    TypeNote inutilisee = 0;
    calcul->CalculerMoyennesBruteEtPonderee(brutes, ABrute, inutilisee);
    calcul->CalculerMoyennesBruteEtPonderee(nettes, inutilisee, ANette, AArrondi);
    calcul->CalculerMoyennesBruteEtPonderee(hypers, inutilisee, AHyper, AArrondi);
  };
  // A term's general averages of a class's pupils, whose service averages the class's passes
  // hold: the lines found for the pupil before him, each one's average read where its list
  // holds it, in the lines' order. A pupil one of whose averages is not held yet takes the
  // general way below, which computes it.
  if (index && !annuelles && !ACoefficientsNuls) {
    TIndexCalculMoyennes::TLignesGenerales& lignes = index->LignesGenerales(
        AServices, periode, jeu, AProfesseur, AClasse, ADatePublication, lireService);
    // An optional service rules out the ordinary sums, so such a list goes straight to the general
    // way.
    if (lignes.SansFacultatif) {
      bool retenues = true;
      for (TIndexCalculMoyennes::TLigneGenerale& ligne : lignes.Lignes) {
        const TIndexCalculMoyennes::TMoyennes* lues = index->MoyennesDeLaLigne(ligne, eleve);
        if (!lues) {
          retenues = false;
          break;
        }
        ajouterOrdinaires(lues->Brute, lues->Nette, lues->Hyper, ligne.Coefficient);
      }
      if (retenues) {
        conclureOrdinaires();
        return;
      }
      // The lines read before the missing one are already in the sums; without emptying them the
      // general way would count those services twice.
      brutes.Vider();
      nettes.Vider();
      hypers.Vider();
    }
  }
  std::vector<TMoyennesService> moyennes;
  moyennes.reserve(AServices.size());
  for (const uint32_t service : AServices) {
    const TServiceDeMoyenneGenerale duService =
        index ? index->ServiceDeMoyenneGenerale(service, periode, jeu,
                                                [&] { return lireService(service); })
              : lireService(service);
    if (!duService.DeMatiere) continue;
    if (annuelles) services.Courant().Acceder(service);
    TMoyennesService lue;
    lue.Facultatif = duService.Facultatif;
    lue.Coefficient = duService.Coefficient;
    // A term's averages of a class's pupils were most often just computed (each one's, or the
    // class's pass): read where the look-ups hold them, as the service's average would.
    const TIndexCalculMoyennes::TMoyennes* retenues =
        index && !annuelles ? index->MoyennesRetenues({eleve, service, AProfesseur, AClasse, true,
                                                       ADatePublication, true, true})
                            : nullptr;
    // Found under the key that stands for the computation below: chronological order, attached
    // services and sub-services all on. A key with another value there would designate another
    // average.
    if (retenues) {
      lue.Hyper = retenues->Hyper;
      lue.Nette = retenues->Nette;
      lue.Brute = retenues->Brute;
    } else {
      garder();
      CalculerMoyennesServiceDuContexte(ABase, service, AProfesseur, AClasse, lue.Hyper, lue.Nette,
                                        lue.Brute, ADatePublication);
    }
    moyennes.push_back(lue);
  }
  // No optional service and no all-zero coefficients to reset: every average is an ordinary
  // grade, whose means are read without grade tables.
  if (!ACoefficientsNuls &&
      std::none_of(moyennes.begin(), moyennes.end(),
                   [](const TMoyennesService& AMoyennes) { return AMoyennes.Facultatif; })) {
    for (const TMoyennesService& lue : moyennes)
      ajouterOrdinaires(lue.Brute, lue.Nette, lue.Hyper, lue.Coefficient);
    conclureOrdinaires();
    return;
  }
  // Optional services, or coefficients that may all be zero, need real grade tables: an optional
  // average is not summed like an ordinary grade, and a coefficient can be changed in a table but
  // not in a running sum.
  TTablesMoyennes tables(*calcul);
  for (const TMoyennesService& lue : moyennes)
    tables.Ajouter(*calcul, lue.Brute, lue.Nette, lue.Hyper, KNoteUn, lue.Coefficient,
                   lue.Facultatif);
  // Two services with net averages 8 and 12 and coefficients 0 and 0 would have no weight to
  // divide by; set to one, they give 10. The reset touches the net table, not the raw or hyper
  // ones, and leaves a lone average as it is.
  if (ACoefficientsNuls && tables.Nettes.NombreTotalNotes > 1 && tables.Nettes.NombreNotes > 0 &&
      tables.Nettes.SommeCoefficients() == 0)
    for (int i = 1; i <= tables.Nettes.NombreTotalNotes; ++i)
      tables.Nettes.SetCoefficient(i, KNoteUn);
  tables.Moyennes(*calcul, ABrute, ANette, AHyper, AArrondi);
}

// Combines the service averages of the pupils, each made current, with the
// service's optional flag.
TypeMoyennesDesEleves MoyennesServiceDesEleves(
    TBaseXi& ABase, uint32_t AService, const TypeEnsembleCardinal& AEleves,
    const std::function<uint32_t(uint32_t AEleve)>& AClasseDeLEleve, TDateTime ADatePublication,
    bool AAvecServicesRattaches, bool AAvecSousServices,
    std::optional<uint32_t> AClasseCommune = std::nullopt) {
  // An early return hands back a result whose Calculees has not been set to true, which Donner
  // reads as nothing computed.
  TypeMoyennesDesEleves resultat;
  // Taken before Actif is asked, so that look-ups opened by this guard are found; partage can
  // still be null, and the uses below provide for it.
  const TGardeIndexCalculMoyennes index(ABase);
  // The query objects and tables the look-ups found once: a class's averages ask for each of
  // its services.
  TIndexCalculMoyennes* partage = TIndexCalculMoyennes::Actif(ABase);
  auto* calcul = partage ? partage->Calcul() : RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
  auto* notation =
      partage ? partage->Notation() : RequetesDeBaseMrv<TRequetesServiceNotation>(ABase);
  if (!calcul || !notation) return resultat;
  auto& services = partage ? partage->Services() : TableDeBase<TXiService>(ABase);
  auto& eleves = partage ? partage->Eleves() : TableDeBase<TXiEleve>(ABase);
  const bool annuelles = TContexteNotation::Instance().ChoixNotationCourant == AnneeComplete;
  // The service made current, and the pupils' and services' current rows kept, from the first
  // pupil computed here: a class whose averages the look-ups hold moves no row. The year's
  // averages read the current service, and a service that does not exist is left as before.
  std::optional<TGardeLignesCourantes> garde;
  // Saves both current rows first, then makes the service current: in the other order the guard
  // would save the moved row.
  auto garder = [&] {
    if (garde) return;
    garde.emplace(services, eleves);
    services.Courant().Acceder(AService);
  };
  if (!partage || annuelles || !services.ArticleExiste(AService)) garder();
  // The first form reads the current service, which garder has just set; the second asks by number
  // because no row was moved.
  const bool facultatif = garde ? TService::EstServiceFacultatif(ABase)
                                : TService::EstServiceFacultatif(services, AService);
  resultat.Bareme = calcul->BaremeCalcul();
  // A service without the optional flag gives the pupils' net averages as ordinary grades: its
  // net table is then the table of them that the result holds, and its three means are read off
  // ordinary grades summed as they come.
  std::optional<TTablesMoyennes> tables;
  if (facultatif) tables.emplace(*calcul);
  TSommesNotesOrdinaires brutes, nettes, hypers;
  // One grade a pupil: the table is emptied at once at the capacity it would reach growing five
  // places each time it is full, instead of its seven arrays grown again every five pupils.
  uint32_t nombre = 0;
  for (const uint32_t eleve : AEleves) nombre += eleves.ArticleExiste(eleve) ? 1 : 0;
  // Rounds the number of pupils up to a multiple of five: 12 gives (12 + 4) / 5 * 5 = 15. Five or
  // fewer start at 5, and so do counts above 65530, whose rounded value might not fit in 16 bits.
  resultat.Table.ViderTableauDeNotes(nombre > 5 &&
                                             nombre <= std::numeric_limits<uint16_t>::max() - 5
                                         ? static_cast<uint16_t>((nombre + 4) / 5 * 5)
                                         : 5);
  resultat.NettesParEleve.reserve(nombre);
  // With one class for all the pupils, the averages the look-ups hold for them are read in the
  // pupils' order off the key's own list, each pupil's found by walking it.
  const TIndexCalculMoyennes::TMoyennesParEleve* retenues = nullptr;
  if (partage && !annuelles && AClasseCommune) {
    partage->SuivreContexte();
    // The key's pupil is 0 because the list covers the pupils of one key, told apart by their own
    // number. The pointer stays in use while pupils are computed, so the list must not be moved or
    // dropped meanwhile.
    retenues = &partage->MoyennesDeLaCle({0, AService, 0, *AClasseCommune, true, ADatePublication,
                                          AAvecServicesRattaches, AAvecSousServices});
  }
  // Goes forward only, which needs pupils and list both in increasing order. With 3, 7 and 9 held
  // and pupils 3, 5 and 9: 3 is found at place 0, 5 stops at 7 and is computed, and once it has
  // joined the list at place 1, 9 is found at place 3.
  size_t curseur = 0;
  for (const uint32_t eleve : AEleves) {
    if (!eleves.ArticleExiste(eleve)) continue;
    TypeNote hyper = 0, nette = 0, brute = 0;
    const uint32_t classe = AClasseDeLEleve(eleve);
    bool trouvees = false;
    if (retenues) {
      // A pupil computed below joins the list at the cursor, before the next pupil.
      while (curseur < retenues->size() && (*retenues)[curseur].first < eleve) ++curseur;
      // Place and size are read afresh for each pupil, as the list may have grown since the last
      // one.
      if (curseur < retenues->size() && (*retenues)[curseur].first == eleve) {
        const TIndexCalculMoyennes::TMoyennes& moyennes = (*retenues)[curseur].second;
        hyper = moyennes.Hyper;
        nette = moyennes.Nette;
        brute = moyennes.Brute;
        trouvees = true;
      }
    }
    // A class's pupils were most often just computed one by one (a report, a card): their
    // averages are taken from the shared look-ups without making each pupil current.
    if (!trouvees && !retenues && !annuelles &&
        MoyennesEleveServiceRetenues(ABase, eleve, AService, 0, classe, true, hyper, nette, brute,
                                     ADatePublication, AAvecServicesRattaches, AAvecSousServices))
      trouvees = true;
    // What is left is computed here: the pupil must be current, and garder comes first so that the
    // caller's pupil is the one saved.
    if (!trouvees) {
      garder();
      eleves.Courant().Acceder(eleve);
      CalculerMoyennesServiceDuContexte(ABase, AService, 0, classe, hyper, nette, brute,
                                        ADatePublication, AAvecServicesRattaches,
                                        AAvecSousServices);
    }
    if (tables) {
      tables->Ajouter(*calcul, brute, nette, hyper, KNoteUn, KNoteUn, facultatif);
    } else {
      brutes.Ajouter(brute, KNoteUn, resultat.Bareme, false, resultat.Bareme);
      nettes.Ajouter(nette, KNoteUn, resultat.Bareme, false, resultat.Bareme);
      hypers.Ajouter(hyper, KNoteUn, resultat.Bareme, false, resultat.Bareme);
    }
    // Filled whichever way the means are taken: callers receive this table, and a service without
    // the optional flag also ranks from it. The net average goes in as an ordinary grade even when
    // the service is optional.
    calcul->AjouterNote(resultat.Table, nette, KNoteUn, false, false, false, resultat.Bareme,
                        false);
    // Kept in the pupils' order beside the table, which is not told whose grade is whose; Rang and
    // NetteDe search this list.
    resultat.NettesParEleve.emplace_back(eleve, nette);
  }
  const TypeArrondiNote arrondi = notation->ArrondiMoyClasseGroupeDuContexte(
      TContexteNotation::Instance().PeriodeNotationCalcul, AService);
  if (tables) {
    tables->Moyennes(*calcul, resultat.Brute, resultat.Nette, resultat.Hyper, arrondi);
    resultat.Nettes = std::move(tables->Nettes);
  } else {
    TypeNote inutilisee = 0;
    calcul->CalculerMoyennesBruteEtPonderee(brutes, resultat.Brute, inutilisee);
    calcul->CalculerMoyennesBruteEtPonderee(nettes, inutilisee, resultat.Nette, arrondi);
    calcul->CalculerMoyennesBruteEtPonderee(hypers, inutilisee, resultat.Hyper, arrondi);
    // Tells Rang to use Table, since Nettes is not filled on this path.
    resultat.NettesDansTable = true;
  }
  resultat.Calculees = true;
  return resultat;
}

}  // namespace

// Looks up the pupil's net average, then ranks that value in the table the result designates. A
// pupil who is not in the list is ranked with a grade without value; pupil 0 means no rank is
// wanted and gives 0.
int32_t TypeMoyennesDesEleves::Rang(uint32_t AEleve) const {
  if (AEleve == 0) return 0;
  TypeNote note = KNoteSansValeur;
  for (const auto& [eleve, nette] : NettesParEleve)
    if (eleve == AEleve) note = nette;
  return (NettesDansTable ? Table : Nettes).RangNote(note, Bareme);
}

// The pointer leads into NettesParEleve, so it lasts as long as this result lives and its list
// stays unchanged. Null means the pupil was not among those averaged, which differs from a pupil
// whose average has no value.
const TypeNote* TypeMoyennesDesEleves::NetteDe(uint32_t AEleve) const {
  for (const auto& [eleve, nette] : NettesParEleve)
    if (eleve == AEleve) return &nette;
  return nullptr;
}

void TypeMoyennesDesEleves::Donner(uint32_t AEleveRang, TypeTableauDeNotes* ATable, int32_t& ARang,
                                   TypeNote& AHyper, TypeNote& ANette, TypeNote& ABrute) const {
  ARang = 0;
  AHyper = ANette = ABrute = KNoteSansValeur;
  // A result not computed gives rank 0 and averages without value, and leaves the caller's table
  // as it was.
  if (!Calculees) return;
  AHyper = Hyper;
  ANette = Nette;
  ABrute = Brute;
  ARang = Rang(AEleveRang);
  if (ATable) *ATable = Table;
}

// The plain mean of each pupil's general averages.
TypeMoyennesDesEleves MoyennesGeneralesClasseDesEleves(TBaseXi& ABase, uint32_t AClasse,
                                                       uint32_t AProfesseur, bool AAnnuelle,
                                                       TDateTime ADatePublication) {
  TypeMoyennesDesEleves resultat;
  auto* calcul = RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
  auto* eleves = RequetesDeBaseMrv<TRequetesEleve>(ABase);
  if (!calcul || !eleves) return resultat;
  auto& tableEleves = TableDeBase<TXiEleve>(ABase);
  TGardeLignesCourantes garde(tableEleves);
  const TGardeIndexCalculMoyennes index(ABase);
  resultat.Bareme = calcul->BaremeCalcul();
  TTablesMoyennes tables(*calcul);
  // The list is drawn up once, before the loop, from the context dates; the annual way then
  // changes the context for each pupil without changing who is listed.
  for (const uint32_t eleve :
       eleves->ElevesDeClasse(AClasse, false, DebutContexte(), FinContexte())) {
    if (!tableEleves.Courant().Acceder(eleve)) continue;
    TypeNote hyper = 0, nette = 0, brute = 0;
    if (AAnnuelle)
      CalculerMoyennesGeneralesAnnuellesEleve(ABase, AProfesseur, AClasse, brute, nullptr, hyper,
                                              nette, ADatePublication);
    else
      CalculerMoyennesGeneralesEleve(ABase, AProfesseur, AClasse, brute, hyper, nette,
                                     ADatePublication);
    // Each pupil weighs one and his general average is not optional, so the net table can also
    // serve for ranks, as NettesDansTable then says.
    tables.Ajouter(*calcul, brute, nette, hyper, KNoteUn, KNoteUn, false);
    resultat.NettesParEleve.emplace_back(eleve, nette);
  }
  tables.MoyennesSimples(*calcul, resultat.Brute, resultat.Nette, resultat.Hyper);
  resultat.Table = std::move(tables.Nettes);
  resultat.NettesDansTable = true;
  resultat.Calculees = true;
  return resultat;
}

// Works on the current class, which the caller must have set. The same class goes with every pupil
// and is also given as AClasseCommune, which lets MoyennesServiceDesEleves read the held averages
// as one list.
TypeMoyennesDesEleves MoyennesClasseServiceDesEleves(TBaseXi& ABase, uint32_t AService,
                                                     bool AAvecSousServices,
                                                     TDateTime ADatePublication,
                                                     bool AAvecServicesRattaches) {
  auto* eleves = RequetesDeBaseMrv<TRequetesEleve>(ABase);
  const uint32_t classe = TableDeBase<TXiClasse>(ABase).Courant().NumeroArticleCourant();
  const TDateTime debut = DebutContexte(), fin = FinContexte();
  // Run at once without look-ups; with them, handed over for the case where they do not hold the
  // list. A missing query object gives an empty set, hence no pupil to average.
  auto lister = [&] {
    return eleves ? eleves->ElevesDeClasse(classe, false, debut, fin) : TypeEnsembleCardinal();
  };
  TIndexCalculMoyennes* index = TIndexCalculMoyennes::Actif(ABase);
  std::optional<TypeEnsembleCardinal> propres;
  if (!index) propres = lister();
  const TypeEnsembleCardinal& membres =
      index ? index->ElevesDeClasse(classe, debut, fin, lister) : *propres;
  return MoyennesServiceDesEleves(
      ABase, AService, membres, [classe](uint32_t) { return classe; }, ADatePublication,
      AAvecServicesRattaches, AAvecSousServices, classe);
}

// Works on the current group. Its pupils can come from several classes, so no common class is
// given and the held averages are asked for pupil by pupil.
TypeMoyennesDesEleves MoyennesGroupeServiceDesEleves(TBaseXi& ABase, uint32_t AService,
                                                     bool AAvecSousServices,
                                                     bool ASansRechercheClasse,
                                                     TDateTime ADatePublication,
                                                     bool AAvecServicesRattaches) {
  auto* eleves = RequetesDeBaseMrv<TRequetesEleve>(ABase);
  const uint32_t groupe = TableDeBase<TXiGroupe>(ABase).Courant().NumeroArticleCourant();
  const TypeEnsembleCardinal membres =
      eleves ? eleves->ElevesDesComposantesDeGroupe(groupe, 0, DebutContexte(), FinContexte())
             : TypeEnsembleCardinal();
  const TDateTime fin = FinContexte();
  return MoyennesServiceDesEleves(
      ABase, AService, membres,
      [&](uint32_t AEleve) {
        // Class 0 lets the service average find the pupil's class at each assessment's date;
        // otherwise it is his class on the last day of the context period. Capturing by reference
        // is enough, as the function is used within this call.
        return ASansRechercheClasse || !eleves ? 0 : eleves->ClasseDEleveALaDate(AEleve, fin);
      },
      ADatePublication, AAvecServicesRattaches, AAvecSousServices);
}

// Chooses by the context: AnneeComplete takes the mean of the periods, another choice the
// context's period alone. CalculerMoyennesAnnuellesEleveService calls CalculerMoyennesEleveService
// directly for its periods, so the choice does not loop back here. The two flags at the end act in
// the single-period case; the annual way takes neither.
void CalculerMoyennesServiceDuContexte(TBaseXi& ABase, uint32_t AService, uint32_t AProfesseur,
                                       uint32_t AClasse, TypeNote& AHyper, TypeNote& ANette,
                                       TypeNote& ABrute, TDateTime ADatePublication,
                                       bool AAvecServicesRattaches, bool AAvecSousServices) {
  if (TContexteNotation::Instance().ChoixNotationCourant == AnneeComplete)
    CalculerMoyennesAnnuellesEleveService(ABase, AService, AProfesseur, AClasse, true, nullptr,
                                          nullptr, AHyper, ANette, ABrute, ADatePublication);
  else
    CalculerMoyennesEleveService(ABase, AService, AProfesseur, AClasse, true, nullptr, AHyper,
                                 ANette, ABrute, ADatePublication, AAvecServicesRattaches,
                                 AAvecSousServices);
}

void CalculerMoyennesGeneralesServices(TBaseXi& ABase, const TypeEnsembleCardinal& AServices,
                                       uint32_t AProfesseur, uint32_t AClasse, TypeNote& AHyper,
                                       TypeNote& ANette, TypeNote& ABrute,
                                       TDateTime ADatePublication) {
  // An empty set gives KNoteNonRenseignee, while a pupil's own general averages start from
  // KNoteSansValeur, so the two cases can be told apart.
  AHyper = ANette = ABrute = KNoteNonRenseignee;
  if (AServices.Count() == 0) return;
  // Passing true allows all-zero coefficients to be reset to one, which also closes the short way
  // over held lines. No rounding is asked for these means.
  MoyennesGeneralesDeServices(ABase, ListeDe(AServices), AProfesseur, AClasse, true,
                              TypeArrondiNote::PasDArrondi, AHyper, ANette, ABrute,
                              ADatePublication);
}

// Finds which of the current pupil's services are lines for AClasse, then averages them with the
// class's rounding. With look-ups, the list itself may be shared between pupils of the same
// classes.
void CalculerMoyennesGeneralesEleve(TBaseXi& ABase, uint32_t AProfesseur, uint32_t AClasse,
                                    TypeNote& ABrute, TypeNote& AHyper, TypeNote& ANette,
                                    TDateTime ADatePublication) {
  AHyper = ANette = ABrute = KNoteSansValeur;
  // His services that are lines, in increasing order.
  std::vector<uint32_t> propres;
  // Points at propres until a list held by the look-ups replaces it, which spares copying the list
  // for each pupil.
  const std::vector<uint32_t>* lignes = &propres;
  TIndexCalculMoyennes* index = TIndexCalculMoyennes::Actif(ABase);
  if (index && index->Notation()) {
    // With the shared look-ups, whether each of his services is a line is found once for the
    // pupils who have it, instead of making it current for each of them.
    auto& services = index->Services();
    const uint32_t eleve = index->Eleves().Courant().NumeroArticleCourant();
    // The return type is spelled out because a lambda would otherwise return a copy of the
    // services.
    const auto servicesDeClasse =
        [&](uint32_t AClasseEleve) -> const TRequetesServiceNotation::TServicesDeClasse& {
      return index->ServicesDeClasse(AClasseEleve);
    };
    const TDateTime debut = DebutContexte(), fin = FinContexte();
    const TClassesDesElevesRetenues* classes = index->ClassesRetenues();
    // A pupil whose classes have no class-and-group services has their services, whoever he is:
    // the lines of the pupil before him with the same classes are his.
    if (const std::vector<uint32_t>* memes =
            classes ? index->LignesDesClasses(*classes, eleve, debut, fin, AClasse) : nullptr) {
      lignes = memes;
    } else {
      // Set when the held classes can be used: the services are then listed from his classes;
      // otherwise the query starts from the pupil's number.
      std::optional<TypeEnsembleCardinal> sesClasses;
      if (classes) sesClasses = classes->ClassesDEleve(eleve, debut, fin);
      for (const uint32_t service :
           sesClasses ? index->Notation()->ListerServicesDesClassesDeLEleve(
                            eleve, *sesClasses, debut, fin, false, servicesDeClasse)
                      : index->Notation()->ListerServicesDeLEleve(eleve, debut, fin, false,
                                                                  servicesDeClasse)) {
        // Tests one service by running the line rule on it alone: it is a line if the rule adds it
        // to seul.Services. The rule works on the current service, so that is set first, and the
        // guard puts the former one back at the end of each test.
        auto ligne = [&] {
          TGardeLignesCourantes garde(services);
          if (!services.Courant().Acceder(service)) return false;
          TDonneesLignesMatiere seul;
          seul.Classe = AClasse;
          TService::AjouterServiceLigneMatiere(ABase, &seul);
          return seul.Services.Contains(service);
        };
        // The answer is asked by service and class, not by pupil, so it can serve the next pupils;
        // ligne is there for when none is held yet.
        if (index->LigneMatiere(service, AClasse, ligne)) propres.push_back(service);
      }
      // Shared only if none of his classes has class-and-group services: with such services, two
      // pupils of the same classes may have different ones. After the move propres must not be
      // read again, so lignes turns to the list now held.
      if (sesClasses &&
          std::none_of(sesClasses->begin(), sesClasses->end(), [&](uint32_t AClasseEleve) {
            return index->ServicesDeClasse(AClasseEleve).AvecGroupe;
          }))
        lignes = &index->RetenirLignesDesClasses(*sesClasses, AClasse, std::move(propres));
    }
  } else {
    TDonneesLignesMatiere donnees;
    donnees.Classe = AClasse;
    PourChaqueServiceDeLEleve(ABase, TService::AjouterServiceLigneMatiere, &donnees, false,
                              FinContexte(), DebutContexte());
    propres = ListeDe(donnees.Services);
  }
  // The class's rounding of the period, the same for each of its pupils.
  const uint32_t periode =
      TContexteNotation::Instance().PeriodeNotationCalcul.NumeroPeriodeNotation;
  auto arrondi = [&] { return ArrondiClassePeriode(ABase, AClasse, periode); };
  MoyennesGeneralesDeServices(ABase, *lignes, AProfesseur, AClasse, false,
                              index ? index->ArrondiClasse(AClasse, periode, arrondi) : arrondi(),
                              AHyper, ANette, ABrute, ADatePublication);
}

void CalculerMoyennesGeneralesDeLEleve(TBaseXi& ABase, uint32_t AEleve, uint32_t AClasse,
                                       TypeNote& ABrute, TypeNote& AHyper, TypeNote& ANette,
                                       TDateTime ADatePublication) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  TGardeLignesCourantes garde(eleves);
  // Given before the pupil is sought: a number that cannot be made current returns averages
  // without value.
  AHyper = ANette = ABrute = KNoteSansValeur;
  if (!eleves.Courant().Acceder(AEleve)) return;
  CalculerMoyennesGeneralesEleve(ABase, 0, AClasse, ABrute, AHyper, ANette, ADatePublication);
}

// The class must already be current. The result is a temporary that dies with the statement, so
// Donner copies out what was asked for.
void CalculerMoyennesClasseService(TBaseXi& ABase, uint32_t AService, uint32_t AEleveRang,
                                   bool AAvecSousServices, TypeTableauDeNotes* ATable,
                                   int32_t& ARang, TypeNote& AHyper, TypeNote& ANette,
                                   TypeNote& ABrute, TDateTime ADatePublication,
                                   bool AAvecServicesRattaches) {
  MoyennesClasseServiceDesEleves(ABase, AService, AAvecSousServices, ADatePublication,
                                 AAvecServicesRattaches)
      .Donner(AEleveRang, ATable, ARang, AHyper, ANette, ABrute);
}

void CalculerMoyennesGroupeService(TBaseXi& ABase, uint32_t AService, uint32_t AEleveRang,
                                   bool AAvecSousServices, TypeTableauDeNotes* ATable,
                                   int32_t& ARang, TypeNote& AHyper, TypeNote& ANette,
                                   TypeNote& ABrute, bool ASansRechercheClasse,
                                   TDateTime ADatePublication, bool AAvecServicesRattaches) {
  MoyennesGroupeServiceDesEleves(ABase, AService, AAvecSousServices, ASansRechercheClasse,
                                 ADatePublication, AAvecServicesRattaches)
      .Donner(AEleveRang, ATable, ARang, AHyper, ANette, ABrute);
}

// AMode 1 asks for annual averages and any other value for those of the context as it stands.
// Publication date 0 counts the assessments whatever their date.
void CalculerMoyennesGeneralesClasse(TBaseXi& ABase, uint32_t AClasse, uint32_t AProfesseur,
                                     uint32_t AEleveRang, TypeTableauDeNotes* ATable,
                                     int32_t& ARang, TypeNote& AHyper, TypeNote& ANette,
                                     TypeNote& ABrute, int32_t AMode) {
  MoyennesGeneralesClasseDesEleves(ABase, AClasse, AProfesseur, AMode == 1, 0)
      .Donner(AEleveRang, ATable, ARang, AHyper, ANette, ABrute);
}

void CalculerMoyennesGeneralesClasseCourante(TBaseXi& ABase, uint32_t AProfesseur,
                                             uint32_t AEleveRang, TypeNote& ABrute, int32_t& ARang,
                                             TypeNote& AHyper, TypeNote& ANette,
                                             TDateTime ADatePublication) {
  MoyennesGeneralesClasseDesEleves(ABase,
                                   TableDeBase<TXiClasse>(ABase).Courant().NumeroArticleCourant(),
                                   AProfesseur, false, ADatePublication)
      .Donner(AEleveRang, nullptr, ARang, AHyper, ANette, ABrute);
}

void CalculerExtremesService(TBaseXi& ABase, uint32_t AClasse, TypeNote& ABruteBasse,
                             TypeNote& ABruteHaute, bool AAvecServicesRattaches,
                             bool AAvecSousServices, TypeNote& AHyperHaute, TypeNote& AHyperBasse,
                             TypeNote& ANetteHaute, TypeNote& ANetteBasse,
                             TDateTime ADatePublication) {
  ABruteBasse = ABruteHaute = AHyperHaute = AHyperBasse = ANetteHaute = ANetteBasse =
      KNoteNonRenseignee;
  auto* calcul = RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
  auto* notation = RequetesDeBaseMrv<TRequetesServiceNotation>(ABase);
  if (!calcul || !notation) return;
  auto& services = TableDeBase<TXiService>(ABase);
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  // The service is the current one; if it does not exist, the six extremes stay at
  // KNoteNonRenseignee, as they do when a query object is missing.
  const uint32_t service = services.Courant().NumeroArticleCourant();
  if (!services.ArticleExiste(service)) return;
  TGardeLignesCourantes garde(services, eleves);
  const TGardeIndexCalculMoyennes index(ABase);
  const bool facultatif = TService::EstServiceFacultatif(ABase);
  TTablesMoyennes tables(*calcul);
  for (const uint32_t eleve :
       notation->ListerElevesDuService(service, DebutContexte(), FinContexte())) {
    if (!eleves.Courant().Acceder(eleve)) continue;
    TypeNote hyper = 0, nette = 0, brute = 0;
    CalculerMoyennesServiceDuContexte(ABase, service, 0, AClasse, hyper, nette, brute,
                                      ADatePublication, AAvecServicesRattaches, AAvecSousServices);
    // The weights are 0 because no mean is taken from these tables; their highest and lowest
    // grades are read directly.
    tables.Ajouter(*calcul, brute, nette, hyper, 0, 0, facultatif);
  }
  ABruteHaute = calcul->NoteLaPlusHaute(tables.Brutes);
  ABruteBasse = calcul->NoteLaPlusBasse(tables.Brutes);
  ANetteHaute = calcul->NoteLaPlusHaute(tables.Nettes);
  ANetteBasse = calcul->NoteLaPlusBasse(tables.Nettes);
  AHyperHaute = calcul->NoteLaPlusHaute(tables.Hypers);
  AHyperBasse = calcul->NoteLaPlusBasse(tables.Hypers);
}

// Runs AFaire with another period, another choice or both, and puts the context back afterwards,
// also when AFaire throws, since the guard is released on the way out. An absent value leaves that
// part as it was.
void AvecContexteTemporaire(TBaseXi& ABase, std::optional<uint32_t> APeriode,
                            std::optional<TypeChoixNotation> AChoix,
                            const std::function<void()>& AFaire) {
  TGardeContexteNotation garde;
  TContexteNotation& contexte = TContexteNotation::Instance();
  if (APeriode) contexte.NumeroPeriodeNotationCourante = *APeriode;
  if (AChoix) contexte.ChoixNotationCourant = *AChoix;
  // Comes after both assignments, as the period used for the calculation is derived from the
  // context, and before AFaire, which reads it.
  ReconstruirePeriodeNotationCalcul(ABase);
  AFaire();
}

void CalculerMoyennesEleveServiceDePeriode(TBaseXi& ABase, uint32_t AEleve, uint32_t AService,
                                           uint32_t AProfesseur, uint32_t AClasse,
                                           TDateTime ADatePublication, TypeNote& AHyper,
                                           TypeNote& ANette, TypeNote& ABrute,
                                           TypeChoixNotation AChoix, uint32_t APeriode) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  TGardeLignesCourantes garde(eleves);
  eleves.Courant().Acceder(AEleve);
  // Calls the single-service average directly, so even AnneeComplete as AChoix does not lead to a
  // mean of periods.
  AvecContexteTemporaire(ABase, APeriode, AChoix, [&] {
    CalculerMoyennesEleveService(ABase, AService, AProfesseur, AClasse, true, nullptr, AHyper,
                                 ANette, ABrute, ADatePublication);
  });
}

void CalculerMoyennesClasseServicePourClasse(TBaseXi& ABase, uint32_t AClasse, uint32_t AService,
                                             uint32_t APeriode, TDateTime ADatePublication,
                                             TypeTableauDeNotes* ATable, int32_t& ARang,
                                             uint32_t AEleveRang, TypeNote& AHyper,
                                             TypeNote& ANette, TypeNote& ABrute,
                                             TypeChoixNotation AChoix) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  TGardeLignesCourantes garde(classes);
  // MoyennesClasseServiceDesEleves takes its pupils and their class from the current row, so
  // AClasse has to be made current for it.
  classes.Courant().Acceder(AClasse);
  AvecContexteTemporaire(ABase, APeriode, AChoix, [&] {
    CalculerMoyennesClasseService(ABase, AService, AEleveRang, true, ATable, ARang, AHyper, ANette,
                                  ABrute, ADatePublication);
  });
}

void CalculerMoyennesGeneralesEleveDePeriode(TBaseXi& ABase, uint32_t AEleve, uint32_t AProfesseur,
                                             uint32_t AClasse, uint32_t APeriode, TypeNote& AHyper,
                                             TypeNote& ANette, TypeNote& ABrute) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  TGardeLignesCourantes garde(eleves);
  eleves.Courant().Acceder(AEleve);
  // NotationParDefaut keeps the general average on APeriode: left at AnneeComplete, the context
  // would send each service to the annual way.
  AvecContexteTemporaire(ABase, APeriode, NotationParDefaut, [&] {
    CalculerMoyennesGeneralesEleve(ABase, AProfesseur, AClasse, ABrute, AHyper, ANette, 0);
  });
}

void CalculerMoyennesGeneralesClassePeriode(TBaseXi& ABase, uint32_t AClasse, uint32_t AProfesseur,
                                            uint32_t AEleveRang, TypeTableauDeNotes* ATable,
                                            int32_t& ARang, TypeNote& AHyper, TypeNote& ANette,
                                            TypeNote& ABrute, uint32_t APeriode) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  TGardeLignesCourantes garde(classes);
  classes.Courant().Acceder(AClasse);
  AvecContexteTemporaire(ABase, APeriode, NotationParDefaut, [&] {
    CalculerMoyennesGeneralesClasse(ABase, AClasse, AProfesseur, AEleveRang, ATable, ARang, AHyper,
                                    ANette, ABrute, 0);
  });
}

void CalculerMoyennesGeneralesClasseAnnee(TBaseXi& ABase, uint32_t AClasse, uint32_t AProfesseur,
                                          uint32_t AEleveRang, TypeTableauDeNotes* ATable,
                                          int32_t& ARang, TypeNote& AHyper, TypeNote& ANette,
                                          TypeNote& ABrute) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  TGardeLignesCourantes garde(classes);
  classes.Courant().Acceder(AClasse);
  // AnneeComplete sets the dates from which the class's pupils are listed, and mode 1 makes each
  // pupil's average the mean of his periods; both are needed for the year.
  AvecContexteTemporaire(ABase, std::nullopt, AnneeComplete, [&] {
    CalculerMoyennesGeneralesClasse(ABase, AClasse, AProfesseur, AEleveRang, ATable, ARang, AHyper,
                                    ANette, ABrute, 1);
  });
}

void CalculerMoyennesClasseServicePeriode(TBaseXi& ABase, uint32_t AService, uint32_t APeriode,
                                          TypeChoixNotation AChoix, TypeTableauDeNotes* ATable,
                                          TypeNote& AHyper, TypeNote& ANette, TypeNote& ABrute) {
  // Relies on the class already current. Pupil 0 asks for no rank, so rang is just a place to
  // receive the 0.
  AvecContexteTemporaire(ABase, APeriode, AChoix, [&] {
    int32_t rang = 0;
    CalculerMoyennesClasseService(ABase, AService, 0, true, ATable, rang, AHyper, ANette, ABrute,
                                  0);
  });
}

void CalculerMoyennesClasseServiceAnnee(TBaseXi& ABase, uint32_t AClasse, uint32_t AService,
                                        uint32_t AEleveRang, TypeTableauDeNotes* ATable,
                                        int32_t& ARang, TypeNote& AHyper, TypeNote& ANette,
                                        TypeNote& ABrute, bool AAvecSousServices,
                                        bool AAvecServicesRattaches) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  TGardeLignesCourantes garde(classes);
  classes.Courant().Acceder(AClasse);
  // AnneeComplete is what turns this into a yearly result: CalculerMoyennesServiceDuContexte reads
  // it for each pupil and takes the annual way.
  AvecContexteTemporaire(ABase, std::nullopt, AnneeComplete, [&] {
    CalculerMoyennesClasseService(ABase, AService, AEleveRang, AAvecSousServices, ATable, ARang,
                                  AHyper, ANette, ABrute, 0, AAvecServicesRattaches);
  });
}

void CalculerMoyennesGroupeServiceAnnee(TBaseXi& ABase, uint32_t AGroupe, uint32_t AService,
                                        uint32_t AEleveRang, TypeTableauDeNotes* ATable,
                                        int32_t& ARang, TypeNote& AHyper, TypeNote& ANette,
                                        TypeNote& ABrute, bool ASansRechercheClasse,
                                        bool AAvecServicesRattaches, bool AAvecSousServices) {
  auto& groupes = TableDeBase<TXiGroupe>(ABase);
  TGardeLignesCourantes garde(groupes);
  // The group's pupils are listed from the current row, over the dates of the context set just
  // after.
  groupes.Courant().Acceder(AGroupe);
  AvecContexteTemporaire(ABase, std::nullopt, AnneeComplete, [&] {
    CalculerMoyennesGroupeService(ABase, AService, AEleveRang, AAvecSousServices, ATable, ARang,
                                  AHyper, ANette, ABrute, ASansRechercheClasse, 0,
                                  AAvecServicesRattaches);
  });
}

void CalculerMoyennesGroupeServicePeriode(TBaseXi& ABase, uint32_t AGroupe, uint32_t AService,
                                          uint32_t APeriode, TypeTableauDeNotes* ATable,
                                          int32_t& ARang, TypeNote& AHyper, TypeNote& ANette,
                                          TypeNote& ABrute, bool ASansRechercheClasse,
                                          bool AAvecServicesRattaches, bool AAvecSousServices,
                                          uint32_t AEleveRang) {
  auto& groupes = TableDeBase<TXiGroupe>(ABase);
  TGardeLignesCourantes garde(groupes);
  groupes.Courant().Acceder(AGroupe);
  AvecContexteTemporaire(ABase, APeriode, NotationParDefaut, [&] {
    CalculerMoyennesGroupeService(ABase, AService, AEleveRang, AAvecSousServices, ATable, ARang,
                                  AHyper, ANette, ABrute, ASansRechercheClasse, 0,
                                  AAvecServicesRattaches);
  });
}

void CalculerMoyennesGeneralesClasseCourantePeriode(TBaseXi& ABase, uint32_t AProfesseur,
                                                    uint32_t APeriode, TypeNote& ABrute,
                                                    TypeNote& AHyper, TypeNote& ANette) {
  // No choice is given, so the one in force stays and the period number alone is replaced. The
  // rank, asked for pupil 0, is dropped.
  AvecContexteTemporaire(ABase, APeriode, std::nullopt, [&] {
    int32_t rang = 0;
    CalculerMoyennesGeneralesClasseCourante(ABase, AProfesseur, 0, ABrute, rang, AHyper, ANette, 0);
  });
}

void CalculerMoyennesEleveServiceAnnee(TBaseXi& ABase, uint32_t AEleve, uint32_t AService,
                                       uint32_t AProfesseur, TypeNote& AHyper, TypeNote& ANette,
                                       TypeNote& ABrute, TypeTableauDeNotes* ATable,
                                       uint32_t AClasse) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  TGardeLignesCourantes garde(eleves);
  eleves.Courant().Acceder(AEleve);
  // No temporary context is needed: the annual function guards the context itself. With false the
  // periods run from the last, so ATable receives, for three terms, the third, the second and then
  // the first.
  CalculerMoyennesAnnuellesEleveService(ABase, AService, AProfesseur, AClasse, false, nullptr,
                                        ATable, AHyper, ANette, ABrute, 0);
}

void CalculerMoyennesGeneralesAnnuellesDeLEleve(TBaseXi& ABase, uint32_t AEleve,
                                                uint32_t AProfesseur, uint32_t AClasse,
                                                TypeTableauDeNotes* ATable, TypeNote& AHyper,
                                                TypeNote& ANette, TypeNote& ABrute,
                                                TDateTime ADatePublication) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  TGardeLignesCourantes garde(eleves);
  eleves.Courant().Acceder(AEleve);
  CalculerMoyennesGeneralesAnnuellesEleve(ABase, AProfesseur, AClasse, ABrute, ATable, AHyper,
                                          ANette, ADatePublication);
}

}  // namespace calvane
