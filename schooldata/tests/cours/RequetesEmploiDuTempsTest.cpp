#include <gtest/gtest.h>

#include <algorithm>

#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/tests/cours/CoursDEleveEssai.h"

namespace calvane {
namespace {

using essai::kJeudiCoursDEleve;
using essai::kLundiCoursDEleve;
using essai::LundiDeSemaineCoursDEleve;

struct RequetesEmploiDuTemps : testing::Test, essai::TCoursDEleveEssai {
  RequetesEmploiDuTemps() {
    auto& comptes = B.FBase->Table<TXiAuthentifiant>();
    TypeAuthentifiant compte = comptes.NouvelArticle();
    compte.Login.Creer("profs");
    FCompteProfs = comptes.Creer(compte);
    B.FBase->Table<TXiStatut>().Creer(
        TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
  }
  uint32_t Enseignant(const std::string& ANom) {
    auto& professeurs = B.FBase->Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    professeur.Nom = ANom;
    professeur.NumeroAuthentifiant = FCompteProfs;
    professeur.NumeroAuthentifiantENT = FCompteProfs;
    professeur.NumeroAuthentifiantDalvarin = FCompteProfs;
    auto& contraintes = B.FBase->Table<TXiContraintesProfesseur>();
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return professeurs.Creer(professeur);
  }
  uint32_t MatiereDOrigine(TypeOrigineCreationMatiere AOrigine, std::string ALibelle) {
    auto& matieres = B.FBase->Table<TXiMatiere>();
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = std::move(ALibelle);
    matiere.Code = matiere.Libelle;
    matiere.OrigineCreation = AOrigine;
    return matieres.Creer(matiere);
  }
  void Statut(uint32_t ACours, TypeStatutCours AStatut) {
    TypeCours cours = FCours.Donnees(ACours);
    cours.StatutCours = AStatut;
    FCours.Modifier(ACours, cours);
  }

  std::unique_ptr<TRequetesGAEV> GAEV =
      CreerPossede<TRequetesGAEV>(FCours, B.FParties, FLiens, *B.FRequetes);
  std::unique_ptr<TRequetesEmploiDuTemps> E = CreerPossede<TRequetesEmploiDuTemps>(
      B.FAnnee, *FPlaces, *FSubstituts, *R, *GAEV, FCours, FLiens, B.FBase->Table<TXiMatiere>(),
      B.FComposantes, B.FParties);
  // With the grid, the pupils and the services: the durations' reading.
  std::unique_ptr<TRequetesEmploiDuTemps> D = CreerPossede<TRequetesEmploiDuTemps>(
      B.FAnnee, *G.FGrille, *FPlaces, *FSubstituts, *R, *GAEV, FCours, FLiens,
      B.FBase->Table<TXiMatiere>(), B.FComposantes, B.FParties, B.FBase->Table<TXiEleve>(),
      B.FBase->Table<TXiService>());
  uint32_t FCompteProfs = 0;

  uint32_t PlaceAnnee(uint32_t APlaceSemaine, int32_t ASemaine) {
    return FPlaces->PlaceAnnee(APlaceSemaine, ASemaine);
  }
  double Heures(TypeDuree ADuree) { return ADuree.EnUnites(24); }
};

TEST_F(RequetesEmploiDuTemps, DomaineEffectifSansAnnulationsNiCopieHistorique) {
  const uint32_t cours = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  const uint32_t copie = Cours(kLundiCoursDEleve, DomaineSemaines(1, 3));
  Statut(copie, EnseignementHistorique);
  TypeRelationCoursSubstitut lien;
  lien.NumeroCoursNormal = cours;
  lien.NumeroCoursSubstitut = copie;
  lien.Domaine = DomaineSemaines(1, 3);
  FSubstitutsLiens->Creer(lien);
  Annulation(cours, cacManuelle, DomaineSemaines(5, 5));
  const TypeCausesAnnulationCours toutes{cacAbsence,    cacManuelle,  cacPourFairePlace,
                                         cacTemporaire, cacSubstitut, cacHistorique};
  TypeDomaine attendu = DomaineSemaines(4, 4) + DomaineSemaines(6, 10);
  EXPECT_EQ(E->DomaineEffectifCours(cours, DomaineSemaines(1, 10), toutes), attendu);
  EXPECT_EQ(E->DomaineEffectifCours(cours, DomaineSemaines(1, 10), {}), DomaineSemaines(4, 10));
  EXPECT_TRUE(E->DomaineEffectifCours(cours, {}, toutes).EstVide());
  EXPECT_TRUE(E->DomaineEffectifCours(999, DomaineSemaines(1, 10), toutes).EstVide());
}

TEST_F(RequetesEmploiDuTemps, RefusDUnCoursSelonLeContexte) {
  const uint32_t prof = Enseignant("Dupont");
  const uint32_t autreProf = Enseignant("Durand");
  const uint32_t francais = MatiereDOrigine(OCMa_Utilisateur, "Français");
  const uint32_t nonDesignee = MatiereDOrigine(OCMa_Util_NonDesignee, "Non désignée");

  const uint32_t permanence = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30), francais);
  Statut(permanence, EnseignementPermanence);
  Lien(permanence, Classe, B.FClasseA);
  const uint32_t normal = Cours(kJeudiCoursDEleve, DomaineSemaines(1, 30), francais);
  Lien(normal, Professeur, prof);
  Lien(normal, Classe, B.FClasseA);
  const uint32_t deuxProfs = Cours(kJeudiCoursDEleve, DomaineSemaines(1, 30), francais);
  Lien(deuxProfs, Professeur, prof);
  Lien(deuxProfs, Professeur, autreProf);
  Lien(deuxProfs, Classe, B.FClasseA);
  const uint32_t sansEleves = Cours(kJeudiCoursDEleve, DomaineSemaines(1, 30), nonDesignee);
  Lien(sansEleves, Professeur, prof);
  const uint32_t aPoser = Cours(kJeudiCoursDEleve, DomaineSemaines(1, 30), francais, APoser);
  Lien(aPoser, Professeur, prof);
  Lien(aPoser, Classe, B.FClasseA);
  const uint32_t deuxParties = Cours(kJeudiCoursDEleve, DomaineSemaines(1, 30), francais);
  Lien(deuxParties, Professeur, prof);
  Lien(deuxParties, PartieDivision, B.FA1);
  Lien(deuxParties, PartieDivision, B.FA2);
  Annulation(normal, cacHistorique, DomaineSemaines(7, 7));

  struct TCas {
    const char* Nom;
    uint32_t Cours;
    bool Effectif;
    int32_t Contexte;
    uint16_t Refus;
  };
  const TCas cas[] = {
      {"permanence without teacher, context 1", permanence, false, 1, 0},
      {"permanence without teacher, context 2", permanence, false, 2, 0x0040},
      {"permanence without teacher, context 4", permanence, false, 4, 0x0040},
      {"usable course", normal, true, 2, 0},
      {"history-cancelled week with the effective check", normal, true, 2, 0x0002},
      {"two teachers without distribution", deuxProfs, false, 2, 0x0020},
      {"two teachers, context 3", deuxProfs, false, 3, 0},
      {"no pupils, undesignated subject", sansEleves, false, 1, 0x0080},
      {"undesignated subject refused in context 4", sansEleves, false, 4, 0x0088},
      {"not placed", aPoser, false, 2, 0x0004},
      {"parts of a class are not one public", deuxParties, false, 3, 0x0100},
      {"missing course", 999, false, 2, 0x0001},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const int32_t semaine = std::string(c.Nom).find("history") != std::string::npos ? 7 : 6;
    EXPECT_EQ(E->RefusCoursSemaine(c.Cours, semaine, c.Effectif, c.Contexte), c.Refus);
  }
  EXPECT_TRUE(E->EstCoursUtilisable(normal, 6, true, 2));
  EXPECT_FALSE(E->EstCoursPlaceReel(aPoser));
  EXPECT_TRUE(E->EstCoursPlaceReel(normal));
}

TEST_F(RequetesEmploiDuTemps, SeancePrecedenteEtSuivante) {
  const uint32_t prof = Enseignant("Dupont");
  const uint32_t maths = MatiereDOrigine(OCMa_Utilisateur, "Maths");
  const uint32_t lundi = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30), maths);
  const uint32_t jeudi = Cours(kJeudiCoursDEleve, DomaineSemaines(1, 30), maths);
  // Same teacher and subject, another class: not the same teaching.
  const uint32_t autreClasse = Cours(kJeudiCoursDEleve - 10, DomaineSemaines(1, 30), maths);
  for (uint32_t cours : {lundi, jeudi, autreClasse}) Lien(cours, Professeur, prof);
  Lien(lundi, Classe, B.FClasseA);
  Lien(jeudi, Classe, B.FClasseA);
  Lien(autreClasse, Classe, B.FClasseB);

  int32_t semaine = 0;
  uint32_t cours = 0;
  EXPECT_EQ(E->DateSeancePrecedente(prof, 12, false, false, jeudi, semaine, cours),
            LundiDeSemaineCoursDEleve(12));
  EXPECT_EQ(cours, lundi);
  EXPECT_EQ(semaine, 12);
  EXPECT_EQ(E->DateSeanceSuivante(prof, 12, false, false, lundi, semaine, cours),
            LundiDeSemaineCoursDEleve(12) + 3);
  EXPECT_EQ(cours, jeudi);

  Annulation(lundi, cacManuelle, DomaineSemaines(12, 12));
  EXPECT_EQ(E->SeancePrecedente(prof, 12, false, false, jeudi, semaine), jeudi);
  EXPECT_EQ(semaine, 11);
  // Only closed days and history copies count: the cancelled Monday stays.
  EXPECT_EQ(E->SeancePrecedente(prof, 12, true, false, jeudi, semaine), lundi);
  EXPECT_EQ(semaine, 12);
  // Before the school year there is no lesson.
  EXPECT_EQ(E->DateSeancePrecedente(prof, 1, false, false, lundi, semaine, cours), 0);
  EXPECT_EQ(cours, 0u);
}

// Monday and Thursday lessons of weeks 1 to 30, the Monday of week 13 cancelled.
TEST_F(RequetesEmploiDuTemps, SeancesSuivantesSansLesAnnulees) {
  const uint32_t prof = Enseignant("Dupont");
  const uint32_t maths = MatiereDOrigine(OCMa_Utilisateur, "Maths");
  const uint32_t lundi = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30), maths);
  const uint32_t jeudi = Cours(kJeudiCoursDEleve, DomaineSemaines(1, 30), maths);
  for (uint32_t cours : {lundi, jeudi}) {
    Lien(cours, Professeur, prof);
    Lien(cours, Classe, B.FClasseA);
  }
  Annulation(lundi, cacManuelle, DomaineSemaines(13, 13));

  const std::vector<uint32_t> places = E->PlacesSeancesSuivantes(prof, 12, jeudi);
  ASSERT_FALSE(places.empty());
  // The week's own Thursday and the Monday before it are not after it.
  EXPECT_EQ(places.front(), PlaceAnnee(kJeudiCoursDEleve, 13));
  EXPECT_EQ(places.back(), PlaceAnnee(kJeudiCoursDEleve, 30));
  // Weeks 13 to 30: 18 Thursdays and 17 Mondays.
  EXPECT_EQ(places.size(), 35u);
  EXPECT_EQ(std::count(places.begin(), places.end(), PlaceAnnee(kLundiCoursDEleve, 13)), 0);
  EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
  // The last lesson has none after it; another teacher's query finds nothing.
  EXPECT_TRUE(E->PlacesSeancesSuivantes(prof, 30, jeudi).empty());
  EXPECT_TRUE(E->PlacesSeancesSuivantes(Enseignant("Autre"), 12, jeudi).empty());
}

TEST_F(RequetesEmploiDuTemps, EtatGAEVDesCours) {
  const uint32_t mixte = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Lien(mixte, PartieDivision, B.FAGaev);
  Lien(mixte, PartieDivision, B.FA1);
  const uint32_t gaev = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Lien(gaev, PartieDivision, B.FAGaev);
  Lien(gaev, Groupe, B.FGroupeGaev);
  const uint32_t neutre = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Lien(neutre, Classe, B.FClasseA);
  struct TCas {
    const char* Nom;
    uint32_t Cours;
    TypeEtatGAEV Etat;
    bool EstGAEV;
  };
  const TCas cas[] = {{"a GAEV part and a plain part", mixte, eGAEV_Mixte, false},
                      {"GAEV part and GAEV group", gaev, eGAEV_Tous, true},
                      {"no group nor part", neutre, eGAEV_Neutre, false},
                      {"missing course", 999, eGAEV_Neutre, false}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeEnsembleCardinal partitions;
    EXPECT_EQ(GAEV->EtatGAEVCours(c.Cours, 2, partitions), c.Etat);
    EXPECT_EQ(GAEV->EstCoursGAEV(c.Cours, false), c.EstGAEV);
  }
  TypeEnsembleCardinal partitions;
  GAEV->EtatGAEVCours(mixte, 2, partitions);
  EXPECT_TRUE(partitions.IsEqual({B.FParties.Donnees(B.FAGaev).NumeroPartition}));
  EXPECT_TRUE(GAEV->EstRessourceGAEV(Groupe, B.FGroupeGaev));
  EXPECT_FALSE(GAEV->EstRessourceGAEV(Groupe, B.FGroupe));
  EXPECT_FALSE(GAEV->EstRessourceGAEV(Classe, B.FClasseA));
  EXPECT_EQ(TRequetesGAEV::CombinerEtatsGAEV(eGAEV_Neutre, eGAEV_Aucun), eGAEV_Aucun);
  EXPECT_EQ(TRequetesGAEV::CombinerEtatsGAEV(eGAEV_Tous, eGAEV_Aucun), eGAEV_Mixte);
}

TEST_F(RequetesEmploiDuTemps, CoursDeRessourceEtDomaineEntrePlaces) {
  const uint32_t lundi = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Lien(lundi, Classe, B.FClasseA, DomaineSemaines(1, 20));
  const uint32_t aPoser = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30), 0, APoser);
  Lien(aPoser, Classe, B.FClasseA);
  Annulation(lundi, cacManuelle, DomaineSemaines(4, 4));
  MappingCardinalDomaine mapping;
  E->CoursDeRessourceAvecDomaines(Classe, B.FClasseA, {EnseignementNormal}, {cacManuelle},
                                  DomaineSemaines(3, 25), mapping);
  EXPECT_EQ(mapping.Count(), 1);
  EXPECT_EQ(mapping.GetValue(lundi), DomaineSemaines(3, 3) + DomaineSemaines(5, 20));
  EXPECT_TRUE(E->CoursDeRessourceDansDomaine(Classe, B.FClasseA, {EnseignementNormal}, {},
                                             DomaineSemaines(3, 25))
                  .IsEqual({lundi}));
  // From Monday slot 3 of week 5 to Monday slot 1 of week 7: week 5 is left
  // out (the course ends at slot 3), week 6 is whole, week 7 starts at slot 2.
  EXPECT_EQ(
      E->DomaineCoursEntrePlaces(lundi, FPlaces->PlaceAnnee(4, 5), FPlaces->PlaceAnnee(1, 7), {}),
      DomaineSemaines(6, 6));
  EXPECT_EQ(
      E->DomaineCoursEntrePlaces(lundi, FPlaces->PlaceAnnee(3, 5), FPlaces->PlaceAnnee(2, 7), {}),
      DomaineSemaines(5, 7));
  EXPECT_TRUE(
      E->DomaineCoursEntrePlaces(lundi, FPlaces->PlaceAnnee(3, 7), FPlaces->PlaceAnnee(2, 5), {})
          .EstVide());
}

// Monday slots 2 and 3, one hour each.
TEST_F(RequetesEmploiDuTemps, DureeDUnCoursEntreDeuxPlaces) {
  const uint32_t cours = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Annulation(cours, cacManuelle, DomaineSemaines(4, 4));
  const uint32_t debut = PlaceAnnee(kLundiCoursDEleve + 1, 3);
  const uint32_t fin = PlaceAnnee(kLundiCoursDEleve, 5);
  const struct {
    const char* Nom;
    uint32_t Cours;
    uint32_t Debut;
    uint32_t Fin;
    TypeCausesAnnulationCours Causes;
    double Heures;
  } cas[] = {
      {"second slot of week 3, week 4, first slot of week 5", cours, debut, fin, {}, 4},
      {"the cancelled week 4 left out", cours, debut, fin, {cacManuelle}, 2},
      {"one week, both ends inside the course",
       cours,
       PlaceAnnee(kLundiCoursDEleve, 7),
       PlaceAnnee(kLundiCoursDEleve, 7),
       {},
       1},
      {"ends swapped", cours, fin, debut, {}, 0},
      {"missing course", 999, debut, fin, {}, 0},
  };
  for (const auto& un : cas)
    EXPECT_DOUBLE_EQ(Heures(D->DureeCoursEntrePlaces(un.Cours, un.Debut, un.Fin, un.Causes)),
                     un.Heures)
        << un.Nom;
}

// The pupil is in class A until Friday of week 10; the course is the
// class's, weeks 1 to 30, two hours on Monday.
TEST_F(RequetesEmploiDuTemps, DureeDUnEleveEntreDeuxPlaces) {
  B.Membre(FEleve, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1),
           LundiDeSemaineCoursDEleve(10) + 4);
  const uint32_t cours = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Lien(cours, Classe, B.FClasseA);
  const uint32_t debut = PlaceAnnee(0, 9);
  const uint32_t fin = PlaceAnnee(49, 12);
  D->SetDispenseCoursSemaine([](uint32_t, uint32_t, int32_t ASemaine) { return ASemaine == 9; });
  const TypeDomaine toutes = DomaineSemaines(1, 52);
  const struct {
    const char* Nom;
    bool VerifierEleve;
    bool VerifierDispense;
    TypeDomaine Semaines;
    double Heures;
  } cas[] = {
      {"weeks 9 to 12", false, false, toutes, 8},
      {"only while in the class", true, false, toutes, 4},
      {"exempted in week 9", true, true, toutes, 2},
      {"only the asked weeks", false, false, DomaineSemaines(10, 10), 2},
      {"no weeks asked", false, false, TypeDomaine(), 0},
  };
  for (const auto& un : cas)
    EXPECT_DOUBLE_EQ(
        Heures(D->DureeEleveDansCoursEntrePlaces(FEleve, cours, un.VerifierEleve,
                                                 un.VerifierDispense, debut, fin, un.Semaines)),
        un.Heures)
        << un.Nom;
  EXPECT_DOUBLE_EQ(
      Heures(D->DureeEleveDansCoursEntrePlaces(999, cours, false, false, debut, fin, toutes)), 0);
  // Every course of the pupil, in the weeks he follows it.
  EXPECT_DOUBLE_EQ(Heures(D->DureeEleveEntrePlaces(FEleve, debut, fin, false)), 4);
  EXPECT_DOUBLE_EQ(Heures(D->DureeEleveEntrePlaces(FEleve, debut, fin, true)), 2);
  EXPECT_DOUBLE_EQ(Heures(D->DureeEleveEntrePlaces(FEleve, fin, debut, false)), 0);
}

// A one-hour course that is not given every week counts half an hour.
TEST_F(RequetesEmploiDuTemps, VolumeHoraireDUnService) {
  const uint32_t prof = Enseignant("Dupont");
  const uint32_t autreProf = Enseignant("Durand");
  const uint32_t maths = MatiereDOrigine(OCMa_Utilisateur, "Maths");
  const uint32_t francais = MatiereDOrigine(OCMa_Utilisateur, "Français");
  const auto cours = [&](uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                         uint32_t AMatiere, uint32_t AProf) {
    const uint32_t numero = Cours(APlace, DomaineSemaines(1, 30), AMatiere);
    TypeCours article = FCours.Donnees(numero);
    article.Duree = ADuree;
    article.Periode = APeriode;
    FCours.Modifier(numero, article);
    Lien(numero, Professeur, AProf);
    Lien(numero, Classe, B.FClasseA);
    return numero;
  };
  cours(kLundiCoursDEleve, 1, SemaineA, maths, prof);
  cours(kJeudiCoursDEleve, 2, SemaineAB, maths, prof);
  cours(kLundiCoursDEleve + 4, 2, SemaineAB, francais, prof);
  cours(kJeudiCoursDEleve + 4, 2, SemaineAB, maths, autreProf);
  auto& services = B.FBase->Table<TXiService>();
  TypeService service = services.NouvelArticle();
  service.GenreService = GS_Matiere;
  service.NumeroMatiere = maths;
  service.NumeroProfesseur = prof;
  service.NumeroClasse = B.FClasseA;
  const uint32_t numero = services.Creer(service);
  EXPECT_DOUBLE_EQ(D->VolumeHoraireCalcule(numero).EnUnites(1440), 150);
  EXPECT_DOUBLE_EQ(D->VolumeHoraireCalcule(999).EnUnites(1440), 0);
}

}  // namespace
}  // namespace calvane
