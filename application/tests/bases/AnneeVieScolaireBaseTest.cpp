// The whole-base operations on a sown year of school life: two-week and disjoint moves of the
// year, a change keeping nothing and one with its defaults, a conversion from four to six places
// a sequence and one to another first weekday. After each, no reference points nowhere that did
// not before, every week set lies in weeks 1 to 52, no absence ends before it starts, no placed
// course runs past its day and the API is not left blocked.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/AnneeVieScolaireEssai.h"
#include "application/tests/bases/ReferencesPendantesEssai.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "services/annee/ServiceMrv_GestionChangementAnneeScolaire.h"
#include "services/conversion/ServiceMrv_GestionConversionBase.h"
#include "storage/tables/annee/ServiceParametresAnnee.h"

namespace calvane {
namespace {

struct TCasOperationAnnee {
  const char* Nom;
  std::function<void(TProxiesServicesLocauxMrv&, TBaseXi&)> Operation;
  bool CoursAnnuels = false;
};

class AnneeVieScolaireBase : public testing::TestWithParam<TCasOperationAnnee> {
 protected:
  static void SetUpTestSuite() { EnregistrerUnitesServeur(); }
  AnneeVieScolaireBase() {
    TSetupBaseXi::SetServices(*FEssai.FBase, FEssai.FLocale.get());
    // Eight sequences of four places a day, Monday to Friday.
    TypeGrilleParDefaut grille;
    grille.SequencesParJour = 8;
    grille.PlacesParSequence = 4;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    ParametresDeBase<TParametresGrille>(*FEssai.FBase).InitialiserDepuis(grille);
    ParametresDeBase<TParametresAnnee>(*FEssai.FBase)
        .InitialiserDepuisDates(EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
    // This build has no violation manager: stored violations cannot be switched back on.
    if (auto* base = dynamic_cast<TBaseXiMrv*>(FEssai.FBase.get());
        base && base->Blocs().Calculateur)
      base->Blocs().Calculateur->SetViolationsActives(false);
  }
  ~AnneeVieScolaireBase() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  template <class T>
  T& Table() {
    return TableDeBase<T>(*FEssai.FBase);
  }
  static void VerifierSemaines(const TypeDomaine& ADomaine, const std::string& AOu) {
    if (ADomaine.EstVide()) return;
    EXPECT_GE(ADomaine.PremiereSemaine(), 1) << AOu;
    EXPECT_LE(ADomaine.DerniereSemaine(), 52) << AOu;
  }

  essai::TBaseServeurEssai FEssai;
};

TEST_P(AnneeVieScolaireBase, LeavesASoundBase) {
  const TCasOperationAnnee& cas = GetParam();
  essai::TAnneeVieScolaireEssai volume;
  volume.CoursAnnuels = cas.CoursAnnuels;
  essai::SemerAnneeVieScolaire(FEssai, 119, volume);
  ASSERT_GT(Table<TXiAbsenceEleve>().NombreArticles(), 0u);
  uint32_t places = 0;
  for (const uint32_t numero : Table<TXiCours>().ListeNumeros())
    if (Table<TXiCours>().ArticleExiste(numero) && Table<TXiCours>().Donnees(numero).Etat == Pose)
      ++places;
  ASSERT_GE(places, volume.Cours / 2) << "the sown courses are placed";
  const TArticlesEnErreur avant = essai::ReferencesPendantes(*FEssai.FBase);

  cas.Operation(*FEssai.FLocale, *FEssai.FBase);

  EXPECT_TRUE(essai::NouvellesReferencesPendantes(avant, essai::ReferencesPendantes(*FEssai.FBase))
                  .empty());
  const uint32_t placesParJour = ParametresDeBase<TParametresGrille>(*FEssai.FBase).GetPlacesParJour();
  auto& cours = Table<TXiCours>();
  for (const uint32_t numero : cours.ListeNumeros()) {
    if (!cours.ArticleExiste(numero)) continue;
    const TypeCours& ligne = cours.Donnees(numero);
    VerifierSemaines(ligne.DomaineCours, "cours " + std::to_string(numero));
    VerifierSemaines(ligne.DomainePotentiel, "cours " + std::to_string(numero));
    if (ligne.Etat == Pose)
      EXPECT_LE(ligne.Place % placesParJour + ligne.Duree, placesParJour) << numero;
  }
  auto& disponibilites = Table<TXiDisponibilite>();
  for (const uint32_t numero : disponibilites.ListeNumeros())
    if (disponibilites.ArticleExiste(numero))
      VerifierSemaines(disponibilites.Donnees(numero).DomaineDisponibilite,
                       "disponibilité " + std::to_string(numero));
  auto& absences = Table<TXiAbsenceEleve>();
  for (const uint32_t numero : absences.ListeNumeros()) {
    if (!absences.ArticleExiste(numero)) continue;
    const TypeAbsenceEleve& absence = absences.Donnees(numero);
    if (absence.PlaceFin != TXiAbsenceEleve::kPlaceFinOuverte)
      EXPECT_GE(absence.PlaceFin, absence.PlaceDebut) << numero;
  }
  auto& dispenses = Table<TXiDispense>();
  for (const uint32_t numero : dispenses.ListeNumeros())
    if (dispenses.ArticleExiste(numero))
      EXPECT_GE(dispenses.Donnees(numero).DateFin, dispenses.Donnees(numero).DateDebut) << numero;
  EXPECT_FALSE(FEssai.FBase->Publisher().BlocageApi());
}

void Deplacer(TProxiesServicesLocauxMrv& AServices, TDateTime APremiere, TDateTime ADerniere) {
  TypePartiesAvecDatesDEleveDynArray enErreur;
  AServices.GetProxyParInterface<IServiceParametresAnnee>()->AffecterPremiereDateEtDerniere(
      APremiere, ADerniere, false, false, false, false, enErreur);
}

void Changer(TProxiesServicesLocauxMrv& AServices, TypeChangementAnneeScolaire AChangement) {
  AChangement.DateDebut = EncoderDate(2026, 8, 31);
  AChangement.DateFin = EncoderDate(2027, 7, 2);
  TypePartiesAvecDatesDEleveDynArray enErreur;
  AServices.GetProxyParInterface<IServiceGestionChangementAnneeScolaire>()
      ->MettreAJourLaBaseSurChangementAnneeScolaire(AChangement, enErreur);
}

void Convertir(TProxiesServicesLocauxMrv& AServices, TBaseXi& ABase, uint32_t APlacesParSequence,
               bool AAutrePremierJour) {
  const auto& grille = ParametresDeBase<TParametresGrille>(ABase);
  TypeParametresGrilleConversion cible;
  cible.JoursOuvres = {true, true, true, true, true, false, false};
  cible.PremierJourSemaine = grille.GetPremierJourSemaine();
  if (AAutrePremierJour) cible.PremierJourSemaine = cible.PremierJourSemaine == 2 ? 3 : 2;
  cible.PlacesParSequence = APlacesParSequence;
  cible.DureeSequence = TypeDuree::Heures(1);
  AServices.GetProxyParInterface<IServiceGestionConversionBase>()->LancerConversion(cible);
  EXPECT_EQ(grille.GetPlacesParSequence(), APlacesParSequence);
}

const TCasOperationAnnee kOperations[] = {
    {"DeplacementDeDeuxSemaines",
     [](TProxiesServicesLocauxMrv& AServices, TBaseXi& ABase) {
       const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
       Deplacer(AServices, annee.GetPremiereDate() + 14, annee.GetDerniereDate() + 14);
     }},
    {"DeplacementDisjoint",
     [](TProxiesServicesLocauxMrv& AServices, TBaseXi&) {
       Deplacer(AServices, EncoderDate(2026, 8, 31), EncoderDate(2027, 7, 2));
     }},
    {"ChangementSansRienGarder",
     [](TProxiesServicesLocauxMrv& AServices, TBaseXi&) {
       TypeChangementAnneeScolaire changement;
       changement.SupprimerService = true;
       changement.SupprimerSousService = true;
       changement.SupprimerCoursDeDomaineVide = true;
       changement.SupprimerGroupes = true;
       changement.SuppressionProfsPrincipaux = true;
       changement.IndisponibilitesProfesseurs = dis_Supprimer;
       changement.IndisponibilitesClasses = dis_Supprimer;
       Changer(AServices, changement);
     }},
    {"ChangementParDefaut",
     [](TProxiesServicesLocauxMrv& AServices, TBaseXi&) { Changer(AServices, {}); }},
    {"ChangementGardantCoursEtPeriodes",
     [](TProxiesServicesLocauxMrv& AServices, TBaseXi&) {
       TypeChangementAnneeScolaire changement;
       changement.ConserverLesCours = true;
       changement.ConserverLesPeriodes = true;
       changement.ConserverLesSalles = true;
       Changer(AServices, changement);
     }},
    {"ConversionDeQuatreASix",
     [](TProxiesServicesLocauxMrv& AServices, TBaseXi& ABase) {
       Convertir(AServices, ABase, 6, false);
     }},
    {"ConversionAUnAutrePremierJour",
     [](TProxiesServicesLocauxMrv& AServices, TBaseXi& ABase) {
       Convertir(AServices, ABase, 4, true);
     },
     true},
};

INSTANTIATE_TEST_SUITE_P(Operations, AnneeVieScolaireBase, testing::ValuesIn(kOperations),
                         [](const testing::TestParamInfo<TCasOperationAnnee>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

// A move that deletes a course leaves none of its homework-book entries naming it: an entry
// still within the year is detached. The entry lies on a week the course no longer runs (its
// weeks were cut after the entry was written), so that the move's cut of the year keeps it.
struct TCasCoursSupprime {
  TDateTime Premiere;
  TDateTime Derniere;
  int32_t PremiereSemaineCours;
  int32_t DerniereSemaineCours;
  int32_t SemaineCahier;
  // False when the move drops the entry's week with the past year.
  bool CahierGarde;
  // The entry is on the deleted course's child.
  bool SurFils = false;
};

class AnneeVieScolaireCahiers : public AnneeVieScolaireBase {
 protected:
  void VerifierCahierDetache(const TCasCoursSupprime& ACas) {
    essai::SemerAnneeVieScolaire(FEssai, 119);
    auto& matieres = Table<TXiMatiere>();
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Ident = 990000;
    matiere.Libelle = "HISTOIRE";
    auto& cours = Table<TXiCours>();
    TypeCours article = cours.NouvelArticle();
    article.Ident = 990001;
    article.NumeroMatiere = matieres.TCustomXi::Creer(&matiere);
    article.Duree = 4;
    article.Etat = APoser;
    article.Periode = SemaineQ;
    article.DomainePotentiel.AjouterIntervalle(ACas.PremiereSemaineCours, ACas.DerniereSemaineCours);
    const uint32_t supprime = cours.TCustomXi::Creer(&article);
    article = cours.Donnees(supprime);
    article.NumeroCoursPere = supprime;
    article.Place = ParametresDeBase<TParametresGrille>(*FEssai.FBase).GetPlacesParSemaine();
    cours.Modifier(supprime, article);
    uint32_t cahierDe = supprime;
    if (ACas.SurFils) {
      article.Parente = CoursPere;
      cours.Modifier(supprime, article);
      TypeCours fils = article;
      fils.Ident = 990003;
      fils.Parente = CoursFils;
      fils.Duree = 2;
      cahierDe = cours.TCustomXi::Creer(&fils);
    }
    auto& cahiers = Table<TXiCahierDeTexte>();
    TypeCahierDeTexte entree = cahiers.NouvelArticle();
    entree.Ident = 990002;
    entree.NumeroCours = cahierDe;
    entree.Domaine.AjouterIntervalle(ACas.SemaineCahier, ACas.SemaineCahier);
    const uint32_t cahier = cahiers.TCustomXi::Creer(&entree);

    Deplacer(*FEssai.FLocale, ACas.Premiere, ACas.Derniere);

    ASSERT_FALSE(cours.ArticleExiste(cahierDe)) << "the move deletes the course";
    EXPECT_FALSE(cours.ArticleExiste(supprime));
    for (const uint32_t numero : cahiers.ListeNumeros())
      if (cahiers.ArticleExiste(numero) && cahiers.Donnees(numero).NumeroCours != 0)
        EXPECT_TRUE(cours.ArticleExiste(cahiers.Donnees(numero).NumeroCours)) << numero;
    ASSERT_EQ(cahiers.ArticleExiste(cahier), ACas.CahierGarde);
    if (!ACas.CahierGarde) return;
    EXPECT_EQ(cahiers.Donnees(cahier).NumeroCours, 0u);
    EXPECT_NE(cahiers.Donnees(cahier).NumeroDetachementCDT, 0u);
  }
};

// Disjoint and shorter: a course past the new year's last week is deleted; the entry goes with
// the past year.
TEST_F(AnneeVieScolaireCahiers, ADisjointShorterMoveLeavesNoEntryOnACourseItDeletes) {
  VerifierCahierDetache({EncoderDate(2026, 8, 31), EncoderDate(2027, 3, 26), 38, 41, 20, false});
}

// Two weeks later and six shorter: the course on the last weeks has none left, the entry moves
// back two weeks.
TEST_F(AnneeVieScolaireCahiers, AShiftThatCutsTheLastWeeksDetachesTheEntryOfTheDeletedCourse) {
  VerifierCahierDetache({EncoderDate(2025, 9, 15), EncoderDate(2026, 5, 22), 40, 43, 20, true});
}

// The same cut on a father: its child goes with it, and the child's entry is detached.
TEST_F(AnneeVieScolaireCahiers, AShiftThatCutsTheLastWeeksDetachesTheEntryOfADeletedChild) {
  VerifierCahierDetache({EncoderDate(2025, 9, 15), EncoderDate(2026, 5, 22), 40, 43, 20, true, true});
}

}  // namespace
}  // namespace calvane
