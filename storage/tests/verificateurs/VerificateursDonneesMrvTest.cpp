#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurProfesseurGEP.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/absences/ServiceAbsenceRessource.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateursDonneesMrv.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

class VerificateursDonneesMrv : public testing::Test {
 protected:
  void SetUp() override {
    TSingletonDictionnaireExtensions::Ajouter<IVerificateursDonnees>(
        CreerVerificateursDonneesMrv());
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IVerificateursDonnees::IID);
  }
  TRef<IErreur> Patcher(uint8_t AProduit, const TypeVersion& AVersion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FEcole.FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(false, rapport);
    return rapport;
  }

  essai::TEcoleVerifieeEssai FEcole{5, 3};
};

TEST_F(VerificateursDonneesMrv, ThePatchesOfALoadRunTheRegisteredChecks) {
  const uint32_t sansChoix = FEcole.CoursSimpleNormal(0);
  FEcole.ChangerCours(sansChoix, [](TypeCours& ACours) { ACours.ChoixSemaine = {}; });
  const uint32_t nonPlace = FEcole.CoursSimpleNormal(1);
  FEcole.ChangerCours(nonPlace, [](TypeCours& ACours) { ACours.Etat = EnEchec; });

  auto& liens = FEcole.Table<TXiRelationCoursRessource>();
  const uint32_t lien = liens.NumerosDeCours(sansChoix).front();
  TypeRelationCoursRessource debordant = liens.Donnees(lien);
  debordant.DomaineRelation = essai::SemainesBaseXiMrv(30, 45);
  liens.TCustomXi::Modifier(lien, &debordant);

  const std::string rapport = Messages(Patcher(PQS_MORVEX, {24, 0, 1, 1}));

  EXPECT_THAT(rapport,
              HasSubstr("TVerificateurDebordementDomaineDeRelation>"
                        "TXiRelationCoursRessource>" +
                        std::to_string(lien) + "> DomaineRelation dépasse le domaine potentiel"));
  EXPECT_EQ(liens.Donnees(lien).DomaineRelation, essai::SemainesBaseXiMrv(30, 40));
  EXPECT_THAT(rapport, HasSubstr("TVerificateurChoixSemaineNonVideDeCours>TXiCours>" +
                                 std::to_string(sansChoix) + "> Choix semaine vide"));
  EXPECT_THAT(rapport, HasSubstr("TVerificateurDomaineCoursDeCours>TXiCours>" +
                                 std::to_string(nonPlace) + "> DomaineCours non vide"));
  EXPECT_TRUE(FEcole.Cours(sansChoix).ChoixSemaine == (TypeChoixSemaine{S1, S2}));
  EXPECT_TRUE(FEcole.Cours(nonPlace).DomaineCours.EstVide());
}

TEST_F(VerificateursDonneesMrv, ASoundSchoolGetsNoCourseOrLinkFindingFromThePatches) {
  const auto avant = FEcole.Image<TXiCours>();
  const std::string rapport = Messages(Patcher(PQS_MORVEX, {24, 0, 1, 1}));
  EXPECT_THAT(rapport, testing::Not(HasSubstr(">TXiCours>")));
  EXPECT_THAT(rapport, testing::Not(HasSubstr(">TXiRelationCoursRessource>")));
  EXPECT_EQ(FEcole.Image<TXiCours>(), avant);
}

TEST_F(VerificateursDonneesMrv, ThePatchesReportATeacherWithTwoMirrorTeachersOfOneEstablishment) {
  auto& etablissements = FEcole.Table<TXiEtablissementBase>();
  TypeEtablissementBase etablissement = etablissements.NouvelArticle();
  etablissement.Ident = FEcole.NouvelIdentBrut();
  etablissement.Rang = Et_Secondaire;
  const uint32_t numeroEtablissement = etablissements.TCustomXi::Creer(&etablissement);
  const uint32_t professeur = *FEcole.Table<TXiProfesseur>().ListeNumeros().begin();
  for (const char* individu : {"I1", "I2"}) {
    TypeProfesseurGEP miroir = FEcole.Table<TXiProfesseurGEP>().NouvelArticle();
    miroir.Ident = FEcole.NouvelIdentBrut();
    miroir.NumeroEtablissementBase = numeroEtablissement;
    miroir.NumeroIndividu = individu;
    TypeRelationProfesseurProfesseurGEP lien =
        FEcole.Table<TXiRelationProfesseurProfesseurGEP>().NouvelArticle();
    lien.Ident = FEcole.NouvelIdentBrut();
    lien.NumeroProfesseur = professeur;
    lien.NumeroProfesseurGEP = FEcole.Table<TXiProfesseurGEP>().TCustomXi::Creer(&miroir);
    FEcole.Table<TXiRelationProfesseurProfesseurGEP>().TCustomXi::Creer(&lien);
  }
  EXPECT_THAT(Messages(Patcher(PQS_MORVEX, {24, 0, 1, 1})),
              HasSubstr("TVerificateurCorrespondanceUniqueDeProfesseur>TXiProfesseur>" +
                        std::to_string(professeur) + "> Le professeur numéro " +
                        std::to_string(professeur) +
                        " est en correspondance avec plusieurs professeurs STS pour un même "
                        "établissement"));
}

// Every teacher's absences overlap with the same reason; the correction
// merges them.
class TCorrectionAbsencesToutesSuperposees final
    : public TObjetInterfacable,
      public virtual IServiceCorrectionAbsenceRessource {
  CALVANE_CLASSE(TCorrectionAbsencesToutesSuperposees, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCorrectionAbsenceRessource)

 public:
  int32_t FCorrections = 0;
  bool TesterSuperpositions(TypeGenreRessource AGenre, uint32_t, bool& ADifferents, bool& AMemes,
                            TRef<IErreur>& AErreur) override {
    ADifferents = false;
    AMemes = AGenre == Professeur;
    if (AMemes && !AErreur) AErreur = Creer<TErreur>("**** SUPERPOSITION D'ABSENCES RESSOURCE");
    return AMemes;
  }
  void CorrigerSuperpositions(TypeGenreRessource, uint32_t, bool& ACorrection, bool) override {
    ++FCorrections;
    ACorrection = true;
  }
};

TEST_F(VerificateursDonneesMrv, TheRegisteredObjectMergesOverlappingResourceAbsences) {
  essai::TServicesBaseEssai services(*FEcole.FBase);
  const TRef<TCorrectionAbsencesToutesSuperposees> correction =
      Creer<TCorrectionAbsencesToutesSuperposees>();
  services.Ajouter<IServiceCorrectionAbsenceRessource>(correction);
  TRef<IErreur> mere;
  TSingletonDictionnaireExtensions::Extension<IVerificateursDonnees>()
      ->VerifierSuperpositionsAbsencesRessource(*FEcole.FBase, mere);
  EXPECT_THAT(Messages(mere), HasSubstr("**** CORRECTION SUPERPOSITION D'ABSENCES RESSOURCE"));
  EXPECT_EQ(correction->FCorrections,
            static_cast<int32_t>(FEcole.Table<TXiProfesseur>().NombreArticles()));
}

}  // namespace
}  // namespace calvane
