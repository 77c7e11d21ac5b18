// The room service keeps the number of occurrences and the capacity in line with the groups
// and the placed courses, spreads a site down a group and keeps the rights a group hands to
// its rooms.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/salles/TableMrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/interfaces/droits/ServicePrecisionDroit.h"
#include "services/salles/DescendantesSalle.h"
#include "services/tests/salles/SallesEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

using essai::ModificationImpossible;

// Adds nothing to the shared fixture: each test lays out its own rooms, links and courses.
class SalleService : public essai::TSallesEssai {};

TEST_F(SalleService, TheNumberOfOccurrencesStaysWithinOneAndAHundred) {
  struct Cas {
    int32_t Voulu;
    bool Refuse;
  };
  // The upper bound is included: 100 passes and 101 is refused. Zero and negative numbers are
  // refused as well.
  for (const Cas& cas : {Cas{0, true}, Cas{-3, true}, Cas{101, true}, Cas{100, false}}) {
    const uint32_t salle = Salle("S" + std::to_string(cas.Voulu));
    EXPECT_EQ(ModificationImpossible([&] { FSalles->ModifierNombreDOccurences(salle, cas.Voulu); }),
              cas.Refuse)
        << cas.Voulu;
    // A refusal must leave the stored number alone, which is the 1 that the helper gives a new
    // room.
    EXPECT_EQ(Occurences(salle), cas.Refuse ? 1 : cas.Voulu) << cas.Voulu;
  }
}

TEST_F(SalleService, AGroupCannotHoldFewerOccurrencesThanItsMembers) {
  // The members added below take 3 + 2 = 5 of these 8 occurrences, so 5 is the lowest number the
  // group can go down to.
  const uint32_t groupe = Salle("Labos", 8);
  const uint32_t grand = Salle("Grand labo", 3);
  Membre(groupe, grand);
  Membre(groupe, Salle("Labo 1", 2));
  EXPECT_TRUE(ModificationImpossible([&] { FSalles->ModifierNombreDOccurences(groupe, 4); }));
  // Going down to 1 would make the group a single room, which its members forbid too.
  EXPECT_TRUE(ModificationImpossible([&] { FSalles->ModifierNombreDOccurences(groupe, 1); }));
  EXPECT_EQ(Occurences(groupe), 8);
  FSalles->ModifierNombreDOccurences(groupe, 5);
  EXPECT_EQ(Occurences(groupe), 5);
  // A member may grow only as far as its group leaves room.
  EXPECT_TRUE(ModificationImpossible([&] { FSalles->ModifierNombreDOccurences(grand, 4); }));
  // With the group at 5, raising the large room to 4 would need 4 + 2 = 6. The group therefore has
  // to grow to 6 first, and then the same request passes.
  FSalles->ModifierNombreDOccurences(groupe, 6);
  FSalles->ModifierNombreDOccurences(grand, 4);
  EXPECT_EQ(Occurences(grand), 4);
}

TEST_F(SalleService, OnlyARoomOutsideAnyGroupBecomesAGroupAndGetsItsPriorities) {
  const uint32_t groupe = Salle("Labos", 4);
  const uint32_t dedans = Salle("Labo 1");
  Membre(groupe, dedans);
  // A single room that belongs to a group cannot become a group itself while the link exists.
  EXPECT_TRUE(ModificationImpossible([&] { FSalles->ModifierNombreDOccurences(dedans, 2); }));

  const uint32_t seule = Salle("Gymnase");
  const uint32_t cours =
      FEssai.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 40));
  FEssai.Lien(cours, TypeGenreRessource::Salle, seule);
  // The class and the room share a course, and that is what earns the class a priority row once
  // the room becomes a group.
  FEssai.Lien(cours, TypeGenreRessource::Classe, FEssai.NouvelleClasse("6A"));
  FSalles->ModifierNombreDOccurences(seule, 3);
  EXPECT_EQ(Occurences(seule), 3);
  auto& priorites = FEssai.Table<TXiPrioriteRessourceGroupeDeSalles>();
  EXPECT_EQ(priorites.PrioritesDeGroupe(seule).size(), 1u) << "the class of its course";
  // Going back to 1 is allowed here because the room has no members and just one course at that
  // place. The priority rows go with the group.
  FSalles->ModifierNombreDOccurences(seule, 1);
  EXPECT_TRUE(priorites.PrioritesDeGroupe(seule).empty()) << "a single room keeps none";
}

TEST_F(SalleService, TwoCoursesAtOnePlaceKeepTheGroupAtTwoAndAFatherDoesNotCount) {
  const uint32_t groupe = Salle("Salles d'étude", 4);
  const TypeDomaine semaines = essai::SemainesBaseXiMrv(1, 40);
  FEssai.Lien(FEssai.NouveauCours(essai::kLundiBaseXiMrv, semaines), TypeGenreRessource::Salle,
              groupe);
  // One slot later, in one week: it meets the first course on its second slot.
  FEssai.Lien(FEssai.NouveauCours(essai::kLundiBaseXiMrv + 1, essai::SemainesBaseXiMrv(5, 5)),
              TypeGenreRessource::Salle, groupe);
  // The father is placed like the first course. If it counted, the second slot would hold three
  // courses, and the change to 2 at the end of the test would be refused.
  const uint32_t pere = FEssai.NouveauCours(essai::kLundiBaseXiMrv, semaines);
  TypeCours ligne = FEssai.Table<TXiCours>().Donnees(pere);
  ligne.Parente = CoursPere;
  FEssai.Table<TXiCours>().Modifier(pere, ligne);
  FEssai.Lien(pere, TypeGenreRessource::Salle, groupe);

  // Two courses meet on one slot, so one occurrence is too few and two are exactly enough.
  EXPECT_TRUE(ModificationImpossible([&] { FSalles->ModifierNombreDOccurences(groupe, 1); }));
  EXPECT_EQ(Occurences(groupe), 4);
  FSalles->ModifierNombreDOccurences(groupe, 2);
  EXPECT_EQ(Occurences(groupe), 2);
}

TEST_F(SalleService, CoursesOfTheRoomsInsideTheGroupCountForIt) {
  const uint32_t groupe = Salle("Etudes", 3), sousGroupe = Salle("Etudes nord", 2);
  // The subgroup brings 2 occurrences, so membership alone would let the group go down to 2.
  Membre(groupe, sousGroupe);
  const uint32_t etude = Salle("Etude 1");
  Membre(sousGroupe, etude);
  const TypeDomaine semaines = essai::SemainesBaseXiMrv(1, 40);
  // Three courses share one place: one on the room, one on the subgroup and one on the group
  // itself. Each takes an occurrence of the outer group, which therefore needs 3.
  FEssai.Lien(FEssai.NouveauCours(essai::kLundiBaseXiMrv, semaines), TypeGenreRessource::Salle,
              etude);
  FEssai.Lien(FEssai.NouveauCours(essai::kLundiBaseXiMrv, semaines), TypeGenreRessource::Salle,
              sousGroupe);
  FEssai.Lien(FEssai.NouveauCours(essai::kLundiBaseXiMrv, semaines), TypeGenreRessource::Salle,
              groupe);
  EXPECT_TRUE(ModificationImpossible([&] { FSalles->ModifierNombreDOccurences(groupe, 2); }));
  EXPECT_EQ(Occurences(groupe), 3);
}

TEST_F(SalleService, AGroupsCapacityBoundsItsRoomsFromBelow) {
  // The limit is tried from both sides. A room in the group of 40 may not go below 40, and the
  // group holding a room of 20 may not go above 20. Zero is accepted on either side, and amphi and
  // autre both start with it.
  const uint32_t groupe = Salle("Amphis", 3, 40);
  const uint32_t amphi = Salle("Amphi A");
  const uint32_t petite = Salle("Amphi B", 1, 20);
  Membre(groupe, amphi);
  const uint32_t autre = Salle("Salles", 2);
  Membre(autre, petite);
  struct Cas {
    uint32_t Salle;
    uint32_t Capacite;
    bool Refuse;
  };
  for (const Cas& cas : {Cas{amphi, 30, true}, Cas{amphi, 40, false}, Cas{amphi, 0, false},
                         Cas{autre, 30, true}, Cas{autre, 20, false}, Cas{autre, 0, false}}) {
    // Cases on the same room build on each other, so the value a refusal must preserve is read
    // just before the call. For amphi it goes from 0, kept when 30 is refused, to 40 and back to
    // 0.
    const uint32_t avant = Salles().Donnees(cas.Salle).Capacite;
    EXPECT_EQ(ModificationImpossible([&] { FSalles->ModifierCapacite(cas.Salle, cas.Capacite); }),
              cas.Refuse)
        << Salles().Donnees(cas.Salle).Nom << " " << cas.Capacite;
    EXPECT_EQ(Salles().Donnees(cas.Salle).Capacite, cas.Refuse ? avant : cas.Capacite);
  }
}

TEST_F(SalleService, ASiteSpreadsDownAGroupButNotUpward) {
  auto& sites = FEssai.Table<TXiSite>();
  const uint32_t annexe = sites.Creer(TypeSite{0, OCS_Utilisateur, "Annexe", 0});
  const uint32_t groupe = Salle("Ateliers", 4), sousGroupe = Salle("Ateliers bois", 2);
  const uint32_t atelier = Salle("Atelier 1");
  Membre(groupe, sousGroupe);
  Membre(sousGroupe, atelier);
  // The change is made on the middle level, so one call shows both directions: the room below
  // follows and the group above keeps its site.
  FSalles->ModifierSite(sousGroupe, annexe);
  EXPECT_EQ(Salles().Donnees(atelier).NumeroSite, annexe);
  EXPECT_EQ(Salles().Donnees(groupe).NumeroSite, FEssai.FSite);
  // An unknown site is refused before the group's row changes, as the next check shows.
  EXPECT_THROW(FSalles->ModifierSite(groupe, 4242), EExceptionArticleInexistant);
  EXPECT_EQ(Salles().Donnees(groupe).NumeroSite, FEssai.FSite);
}

TEST_F(SalleService, TheDescendantsOfAGroupComeNearestFirstOnceAndWithoutItEvenWhenLinksLoop) {
  const uint32_t groupe = Salle("Ateliers", 4), sousGroupe = Salle("Ateliers bois", 2);
  const uint32_t atelier = Salle("Atelier 1"), autre = Salle("Atelier 2");
  Membre(groupe, sousGroupe);
  Membre(groupe, autre);
  Membre(sousGroupe, atelier);
  // The order goes level by level: the two direct members first, in the order of their links, then
  // the room of the subgroup.
  EXPECT_EQ(DescendantesSalle(Liens(), groupe),
            (std::vector<uint32_t>{sousGroupe, autre, atelier}));
  EXPECT_TRUE(DescendantesSalle(Liens(), atelier).empty());
  // Plain rows allow what a sane layout would not have: the deepest room now holds both the group
  // and the subgroup. The walk must still end and give the same three rooms.
  Membre(atelier, groupe);
  Membre(atelier, sousGroupe);
  EXPECT_EQ(DescendantesSalle(Liens(), groupe),
            (std::vector<uint32_t>{sousGroupe, autre, atelier}))
      << "a link back to the group or to a room already met is not taken";
}

// A group of three rooms and two teachers, for following weekly reservation rights between the
// group and its rooms. The rooms are made by the member initialisers, which run before the
// constructor's body links them.
class DroitsSalle : public essai::TSallesEssai {
 protected:
  DroitsSalle() {
    Membre(FGroupe, FA);
    Membre(FGroupe, FB);
    Membre(FGroupe, FC);
  }
  // Asks for AChoisis to be the teachers holding the weekly reservation right on the room.
  // Teachers in AInchanges keep what they have, and holders in neither list lose it.
  void Changer(uint32_t ASalle, const std::vector<uint32_t>& AChoisis,
               const std::vector<uint32_t>& AInchanges = {}) {
    FSalles->ChangerPrecisionsDroits(ASalle, GPD_ReservationSalleHebdo, GPDP_Professeur, AChoisis,
                                     AInchanges);
  }
  uint32_t FGroupe = Salle("Sciences", 3);
  uint32_t FA = Salle("S1"), FB = Salle("S2"), FC = Salle("S3");
  uint32_t FMorel = Professeur("Morel"), FBlanc = Professeur("Blanc");
};

TEST_F(DroitsSalle, AnInheritedRightRemovedGoesToTheGroupsOtherRooms) {
  Droit(FGroupe, FMorel);
  // S2 has no row of its own, its right comes from the group. Taking it from S2 alone means
  // deleting the group's row and writing one for S1 and one for S3.
  Changer(FB, {});
  EXPECT_FALSE(ADroit(FGroupe, FMorel));
  EXPECT_FALSE(ADroit(FB, FMorel));
  EXPECT_TRUE(ADroit(FA, FMorel));
  EXPECT_TRUE(ADroit(FC, FMorel));
}

TEST_F(DroitsSalle, ARightOnTheGroupCoversItsRoomsAndTheOtherKindStays) {
  Droit(FA, FMorel);
  // The same teacher holds a second kind of right on the same room, so the cleanup under the group
  // has to compare the kind as well as the holder.
  Droit(FA, FMorel, GPD_SuppressionCours);
  Changer(FGroupe, {FMorel});
  EXPECT_TRUE(ADroit(FGroupe, FMorel));
  EXPECT_FALSE(ADroit(FA, FMorel)) << "covered by the group's";
  EXPECT_TRUE(ADroit(FA, FMorel, GPD_SuppressionCours));
}

// Deletes as asked and refuses every creation, as a precision service rejecting the holder.
class TPrecisionsSansCreation final : public TObjetInterfacable,
                                      public virtual IServicePrecisionDroit {
  CALVANE_CLASSE(TPrecisionsSansCreation, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServicePrecisionDroit)

 public:
  // The table is kept by reference, so it has to outlive this object.
  explicit TPrecisionsSansCreation(TXiPrecisionDroit& APrecisions) : FPrecisions(APrecisions) {}
  void Creer(TypeGenrePrecisionDroit, const TypePrecisionDroitPour&, const TypePrecisionDroitSur&,
             uint32_t&) override {
    throw EOperationNonApplicable("Précision refusée");
  }
  void ModifierPour(uint32_t, const TypePrecisionDroitPour&) override {}
  TRef<IResultat> ModifierTableauPour(const std::vector<uint32_t>&, const TypePrecisionDroitPour&,
                                      TypeOptionOperationTableau) override {
    return {};
  }
  // The row is really deleted, not just noted, so the test can tell a deletion that was rolled
  // back from one that never happened.
  TRef<IResultat> Supprimer(uint32_t APrecision) override {
    Supprimees.push_back(APrecision);
    FPrecisions.Supprimer(APrecision);
    return {};
  }
  // The option is ignored: the deletions go one by one through Supprimer, so each of them is
  // noted.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& APrecisions,
                                   TypeOptionOperationTableau) override {
    for (const uint32_t precision : APrecisions) Supprimer(precision);
    return {};
  }
  std::vector<uint32_t> Supprimees;

 private:
  TXiPrecisionDroit& FPrecisions;
};

TEST_F(DroitsSalle, ARefusalOfThePrecisionServiceFailsTheChangeAndRollsItBack) {
  const auto precisions = Creer<TPrecisionsSansCreation>(Precisions());
  TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServicePrecisionDroit::IID);
  proxy->SetImplementation(precisions);
  // From here on, whoever asks the list for the precision service gets this double instead of the
  // real one that the fixture registered.
  FListe.SetProxy(IServicePrecisionDroit::IID, proxy);
  const uint32_t blanc = Droit(FA, FBlanc);

  // Blanc is not among the chosen teachers, so his right is deleted first. The creation for Morel
  // then fails, and its exception must reach the caller.
  EXPECT_THROW(Changer(FA, {FMorel}), EOperationNonApplicable);

  // This list is plain memory that no rollback touches, so it still proves the deletion took place
  // although the row is back.
  EXPECT_EQ(precisions->Supprimees, std::vector<uint32_t>{blanc}) << "deleted by the service";
  EXPECT_TRUE(Precisions().ArticleExiste(blanc)) << "rolled back";
  EXPECT_FALSE(ADroit(FA, FMorel));
}

TEST_F(DroitsSalle, UnchangedHoldersKeepTheirRightAndEqualSetsChangeNothing) {
  const uint32_t morel = Droit(FA, FMorel);
  Changer(FA, {FMorel});
  // The row is checked by its number, so deleting it and creating an equal one would not pass.
  EXPECT_TRUE(Precisions().ArticleExiste(morel));
  Changer(FA, {FBlanc}, {FMorel});
  EXPECT_TRUE(Precisions().ArticleExiste(morel));
  EXPECT_TRUE(ADroit(FA, FBlanc));
  // Morel is now in neither list, so the right that the previous call spared is removed.
  Changer(FA, {FBlanc});
  EXPECT_FALSE(ADroit(FA, FMorel));
}

}  // namespace
}  // namespace calvane
