/*
 * Covers four neighbouring pieces: the rights profiles of staff members, the local copies of users
 * and groups, the defaults of class constraints, and the conversion of older rights layouts to the
 * present one. Profiles hold a rubric of rights per connection mode, and most tests there compare
 * what is granted with what must stay off. The copy tables are searched by original number or by
 * name, with 0 meaning "no original". The conversion tests fill an old form, call Convert and look
 * at the rights it adds or carries over.
 */
#include <gtest/gtest.h>

#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/profils/AutorisationsPersonnelAnciennes.h"
#include "schooldata/tests/grille/GrilleAnneeEssai.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"

namespace calvane {
namespace {

using personnel::TypeAutorisationEleve;
using personnel::TypeAutorisationInfosPersonnel;
using personnel::TypeRubriqueAutorisation;
using personnel::TypeRubriqueAutorisationAvant2405;
using personnel::TypeRubriqueAutorisationAvant24;
using personnel::TypeRuzRubriqueAutorisationAvant22;
using personnel::TypeRuzRubriqueAutorisationAvant23;
using personnel::TypeRUZRubriqueAutorisationAvant21;

TEST(AutorisationPersonnel, ANewProfileGrantsTheDefaultRightsOfEachMode) {
  TXiAutorisationPersonnel profils;
  const TypeAutorisationPersonnel nouveau = profils.NouvelArticle();
  EXPECT_EQ(nouveau.OrigineCreation, OCAPe_Utilisateur);
  EXPECT_EQ(nouveau.DelaiDeconnexion, 7200u);
  EXPECT_FALSE(nouveau.DeconnexionAuto);
  // The expected rubric starts blank and is compared whole, so a right granted beyond those listed
  // here fails the test as surely as a missing one.
  TypeRubriqueAutorisation bureau;
  bureau.SaisieAutorisee = true;
  bureau.AutAbsence.AutoriserSaisie_Absence = true;
  bureau.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
  bureau.AutAbsence.AutoriserSaisie_AncienAppel = true;
  bureau.AutVieEtablissement.ConsulterActualites = true;
  EXPECT_EQ(nouveau.Autorisations[MCP_Calvane], bureau);
  // The second mode gets the same defaults less two: entering absences and entering meal absences.
  TypeRubriqueAutorisation web;
  web.SaisieAutorisee = true;
  web.AutAbsence.AutoriserSaisie_AncienAppel = true;
  web.AutVieEtablissement.ConsulterActualites = true;
  EXPECT_EQ(nouveau.Autorisations[MCP_Trv], web);
  EXPECT_EQ(ModeConnectionPersonnelCourant(), MCP_Trv);
}

TEST(AutorisationPersonnel, DefaultRubricResetsOnlyAbsencesLifeAndCompetences) {
  TypeModeAutorisationPersonnel autorisations{};
  // A reference into the array, not a copy, so the rights set here reach the function and its
  // effects show through the same name.
  TypeRubriqueAutorisation& web = autorisations[MCP_Trv];
  // One right is switched on in several groups, some that the reset must clear and some that it
  // must leave.
  web.AutAbsence.ConsulterDispense = true;
  web.AutCompetence.AccesPilier3 = true;
  web.AutVieEtablissement.ConsulterMenus = true;
  web.AutEleve.ConsulterTrombinoscope = true;
  web.AccesZAVSalles = true;
  TXiAutorisationPersonnel::InitialiserRubriqueParDefaut(autorisations, MCP_Trv);
  EXPECT_FALSE(web.AutAbsence.ConsulterDispense);
  EXPECT_FALSE(web.AutCompetence.AccesPilier3);
  EXPECT_FALSE(web.AutVieEtablissement.ConsulterMenus);
  EXPECT_TRUE(web.AutEleve.ConsulterTrombinoscope);
  EXPECT_TRUE(web.AccesZAVSalles);
  // The reset writes this mode's defaults rather than clearing everything: entry of absences is
  // off in it, while the AncienAppel right is on.
  EXPECT_FALSE(web.AutAbsence.AutoriserSaisie_Absence);
  EXPECT_TRUE(web.AutAbsence.AutoriserSaisie_AncienAppel);
  // The other mode is left alone.
  EXPECT_EQ(autorisations[MCP_Calvane], TypeRubriqueAutorisation{});
}

TEST(AutorisationPersonnel, ProtectedProfilesAreReleasedByEmptyingButTheDefaultStays) {
  auto base = essai::BaseAvecLignesSpeciales();
  auto& profils = base->Table<TXiAutorisationPersonnel>();
  TypeAutorisationPersonnel profil = profils.NouvelArticle();
  profil.Libelle = "Vie scolaire";
  profil.OrigineCreation = OCAPe_Pre_Profil1;
  const uint32_t predefini = profils.Creer(profil);
  profils.ProtegerProfil(predefini);
  profils.SetProfilParDefaut(predefini);
  EXPECT_FALSE(profils.ModificationAutorisee(predefini));
  EXPECT_FALSE(profils.SuppressionAutorisee(predefini));
  // Labels are unique, and so is the predefined profile.
  TypeAutorisationPersonnel meme = profils.NouvelArticle();
  meme.Libelle = "Vie scolaire";
  // Origin is still the default one here, so the repeated label is what gets refused. The next
  // attempt changes the label and repeats the predefined origin, which isolates the second rule.
  EXPECT_ANY_THROW(profils.Creer(meme));
  meme.Libelle = "Autre";
  meme.OrigineCreation = OCAPe_Pre_Profil1;
  EXPECT_ANY_THROW(profils.Creer(meme));
  meme.OrigineCreation = OCAPe_Utilisateur;
  const uint32_t autre = profils.Creer(meme);
  EXPECT_TRUE(profils.ModificationAutorisee(autre));
  profils.Vider();
  EXPECT_EQ(profils.ProfilsProteges().Count(), 0);
  // The default still holds the old number after the emptying, unlike the protected set, so code
  // that reads it then must not assume that the profile is there.
  EXPECT_EQ(profils.ProfilParDefaut(), predefini);
}

TEST(CopiesUtilisateurs, LookupsByOriginalNumberAndByName) {
  auto base = essai::BaseAvecLignesSpeciales();
  auto& groupes = base->Table<TXiCopieGroupeUtilisateur>();
  const uint32_t sansOriginal = groupes.Creer({0, "Profs", 0});
  // A group with original 0 exists, yet a search for 0 finds nothing: the value marks the absence
  // of an original and is not a key.
  EXPECT_EQ(groupes.GroupeDOriginal(0), 0u);
  const uint32_t numerote = groupes.Creer({0, "Admin", 12});
  const uint32_t homonymeSans = groupes.Creer({0, "Admin", 0});
  EXPECT_EQ(groupes.GroupeDOriginal(12), numerote);
  EXPECT_EQ(groupes.GroupeDOriginal(13), 0u);
  // Original 12 is taken, so a second one raises. Original 0 is exempt from this uniqueness, since
  // "Profs" and the second "Admin" both carry it.
  EXPECT_ANY_THROW(groupes.Creer({0, "Double", 12}));
  // Between two groups of the same name, the one without an original wins, although it was created
  // later.
  EXPECT_EQ(groupes.GroupeDeNom("Admin"), homonymeSans);
  EXPECT_EQ(groupes.GroupeDeNom("Profs"), sansOriginal);
  EXPECT_EQ(groupes.GroupeDeNom("Aucun"), 0u);
  const uint32_t premier = groupes.Creer({0, "Vie", 20});
  groupes.Creer({0, "Vie", 21});
  // When both homonyms have an original, 20 and 21, the first created is returned.
  EXPECT_EQ(groupes.GroupeDeNom("Vie"), premier);

  auto& utilisateurs = base->Table<TXiCopieUtilisateur>();
  const uint32_t a = utilisateurs.Creer({0, "Martin", "Ana", 5, numerote});
  const uint32_t b = utilisateurs.Creer({0, "Martin", "Ana", 0, numerote});
  utilisateurs.Creer({0, "Martin", "Bob", 6, 0});
  EXPECT_EQ(utilisateurs.UtilisateurDOriginal(5), a);
  EXPECT_EQ(utilisateurs.UtilisateurDOriginal(0), 0u);
  // Users follow the groups' rule: b, without an original, is preferred to a.
  EXPECT_EQ(utilisateurs.UtilisateurDeNomPrenom("Martin", "Ana"), b);
  EXPECT_EQ(utilisateurs.UtilisateursDeGroupe(numerote), (std::vector<uint32_t>{a, b}));
  // Group 999 has no row and is refused, whereas group 0 was accepted for Bob as "no group".
  EXPECT_ANY_THROW(utilisateurs.Creer({0, "X", "Y", 0, 999}));
}

TEST(ContraintesClasse, ANewRowFollowsTheGrid) {
  essai::TGrilleEssai essai;
  TParametresGrille& grille = *essai.FGrille;
  // The two shortened-hours counts expected below equal this value of 2.
  grille.SetPlacesParSequence(2);
  // Seven days are set, with day 2 left out, but the week has five. Days 0, 1, 3 and 4 remain,
  // which gives the mask 0b11011, or 27, with day 0 in the lowest bit.
  for (int32_t jour = 0; jour < 7; ++jour) grille.SetJoursConcernesDemiPension(jour, jour != 2);
  ASSERT_EQ(grille.GetJoursParSemaine(), 5u);
  TXiContraintesClasse contraintes(grille);
  const TypeContraintesClasse nouvelle = contraintes.NouvelArticle();
  EXPECT_EQ(nouvelle.NombreHeuresEcourteesAuPlusTot, 2u);
  EXPECT_EQ(nouvelle.NombreHeuresEcourteesAuPlusTard, 2u);
  EXPECT_EQ(nouvelle.MaxMatinsTravailles, 8u);
  EXPECT_EQ(nouvelle.MaxApresMidisTravailles, 8u);
  // Days 5 and 6 are past the working week.
  EXPECT_EQ(nouvelle.JoursConcernesDemiPension, 0b11011);
  EXPECT_EQ(nouvelle.MaxHeuresParJour, 0u);
}

TEST(RubriquesAnciennes, UpgradeGrantsTheRightsTheOldFormsLacked) {
  TypeRUZRubriqueAutorisationAvant21 avant21;
  avant21.SaisieAutorisee = true;
  avant21.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  avant21.AutVieEtablissement.ConsulterAgenda = true;
  const TypeRubriqueAutorisation de21 = avant21.Convert();
  EXPECT_TRUE(de21.SaisieAutorisee);
  // The three pupil rights come out granted although the old form was given none of them.
  EXPECT_EQ(de21.AutEleve, (TypeAutorisationEleve{true, true, true}));
  EXPECT_EQ(de21.AutInfos, TypeAutorisationInfosPersonnel{});
  // The old FeuilleAppel right arrives under the name AncienAppel. A right left off, such as
  // viewing absences, stays off.
  EXPECT_TRUE(de21.AutAbsence.AutoriserSaisie_AncienAppel);
  EXPECT_FALSE(de21.AutAbsence.ConsulterAbsence);
  EXPECT_TRUE(de21.AutVieEtablissement.ConsulterAgenda);

  TypeRuzRubriqueAutorisationAvant22 avant22;
  avant22.AutInfos.EstAutoriseATelechargerClient = true;
  const TypeRubriqueAutorisation de22 = avant22.Convert();
  // Access to the home page is granted without having been set on the old form, next to the
  // download right, which is carried over.
  EXPECT_TRUE(de22.AutInfos.AccesPageAccueil);
  EXPECT_TRUE(de22.AutInfos.EstAutoriseATelechargerClient);
  EXPECT_EQ(de22.AutEleve, (TypeAutorisationEleve{true, true, true}));

  TypeRuzRubriqueAutorisationAvant23 avant23;
  avant23.AutAbsence.ConsulterDispense = true;
  avant23.AutAbsence.SaisieSimplifiee_FeuilleAppel = true;
  avant23.AutInfos.EstAutoriseATelechargerClient = true;
  const TypeRubriqueAutorisation de23 = avant23.Convert();
  EXPECT_TRUE(de23.AutAbsence.ConsulterDispense);
  EXPECT_TRUE(de23.AutAbsence.SaisieSimplifiee_AncienAppel);
  EXPECT_TRUE(de23.AutInfos.EstAutoriseATelechargerClient);
  // From this layout on, the first pupil right is no longer granted; the other two still are.
  EXPECT_EQ(de23.AutEleve, (TypeAutorisationEleve{false, true, true}));

  TypeRubriqueAutorisationAvant2405 avant2405;
  avant2405.AccesZAVSalles = true;
  avant2405.AutEleve.ConsulterTrombinoscope = true;
  const TypeRubriqueAutorisation de2405 = avant2405.Convert();
  EXPECT_TRUE(de2405.AccesZAVSalles);
  // Nothing is added here: the photo-board right, first of the three, is carried over and the
  // other two stay off.
  EXPECT_EQ(de2405.AutEleve, (TypeAutorisationEleve{true, false, false}));
  EXPECT_FALSE(de2405.RechercherCreneau);

  TypeRubriqueAutorisationAvant24 avant24;
  avant24.AutAbsence.AutoriserAppelAuNomDuProf_DefautCarnet = true;
  const TypeRubriqueAutorisation de24 = avant24.Convert();
  EXPECT_TRUE(de24.AutAbsence.AutoriserAppelAuNomDuProf_DefautCarnet);
  // Same result as for the Avant23 form: the last two pupil rights are granted and the first is
  // not.
  EXPECT_EQ(de24.AutEleve, (TypeAutorisationEleve{false, true, true}));
  EXPECT_FALSE(de24.AccesTravailAFaire);
}

}  // namespace
}  // namespace calvane
