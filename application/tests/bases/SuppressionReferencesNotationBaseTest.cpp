// A competence pillar or an exam deleted in a server-made base lets go of the meta-subjects,
// classes and pupils that name it through their own services, so that the deletion goes through
// instead of being refused by the rows still naming it.

#include <gtest/gtest.h>

#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "services/competences/ImplServiceMrv_RelationPalierPilierDeCompetence.h"
#include "services/competences/ServiceMrv_PilierDeCompetence.h"
#include "storage/tables/niveaux/ServiceExamenScolaire.h"
#include "storage/tables/niveaux/ServiceRelationExamenScolaireMetaMatiere.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

// Refuses to drop a pillar's placement, a step of the pillar's deletion after its meta-subjects.
class TPlacementsRefusantsEssai : public TServiceRelationPalierPilierDeCompetence {
  CALVANE_CLASSE(TPlacementsRefusantsEssai, TServiceRelationPalierPilierDeCompetence)

 public:
  using TServiceRelationPalierPilierDeCompetence::TServiceRelationPalierPilierDeCompetence;
  // Throws whatever the number passed in. The text "refus" is compared word for word in the
  // placement test below, so both places must change together.
  void Supprimer(uint32_t) override { throw Exception("refus"); }
};

// Fixture for deletions that run through the services. Pillars and exams are created through their
// services, while meta-subjects and pupils are written straight into their tables. Each helper
// returns the number that other rows then use to name the new one.
class SuppressionReferencesNotationBase : public essai::TSuppressionRessourcesBase {
 protected:
  // APilier is the pillar the meta-subject names, and 0 stands for none.
  uint32_t MetaMatiere(const char* ALibelle, uint32_t APilier) {
    TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
    // FIdent is shared by the helpers and the test bodies. Raising it before each use gives every
    // row filled by hand its own Ident within a test.
    meta.Ident = ++FIdent;
    meta.Libelle = meta.LibelleLong = ALibelle;
    meta.NumeroPilierDeCompetence = APilier;
    // The qualified call runs TCustomXi's own Creer, with no virtual dispatch to an override in
    // the table's class.
    return Table<TXiMetaMatiere>().TCustomXi::Creer(&meta);
  }
  // ACode fills all three text arguments, and AOrdre is the rank that the renumbering check relies
  // on.
  uint32_t Pilier(const char* ACode, int32_t AOrdre) {
    // The service hands the number back through its last argument. Starting at 0 keeps the result
    // defined if nothing is written there.
    uint32_t pilier = 0;
    FLocale->GetProxyParInterface<IServicePilierDeCompetence>()->Creer(
        ACode, ACode, ACode, AOrdre, OCPIL_Utilisateur, false, pilier);
    return pilier;
  }
  uint32_t Examen(const char* AAbreviation) {
    uint32_t examen = 0;
    FLocale->GetProxyParInterface<IServiceExamenScolaire>()->Creer(
        OCES_Utilisateur, AAbreviation, AAbreviation, AAbreviation, "", examen);
    return examen;
  }
  // A pupil who sits exam AExamen.
  uint32_t Candidat(const char* ANom, uint32_t AExamen) {
    TypeEleve eleve = Table<TXiEleve>().NouvelArticle();
    eleve.Ident = ++FIdent;
    eleve.Nom = ANom;
    eleve.NumeroExamenScolaire = AExamen;
    return Table<TXiEleve>().TCustomXi::Creer(&eleve);
  }
};

TEST_F(SuppressionReferencesNotationBase, ADeletedPillarDetachesTheMetaSubjectsNamingIt) {
  const uint32_t langues = Pilier("LVE-A2", 1);
  const uint32_t sciences = Pilier("SCI", 2);
  const uint32_t anglais = MetaMatiere("ANGLAIS", langues);
  const uint32_t allemand = MetaMatiere("ALLEMAND", langues);
  // Names the pillar that stays, so a deletion that cleared every meta-subject would be caught.
  const uint32_t physique = MetaMatiere("PHYSIQUE", sciences);

  FLocale->GetProxyParInterface<IServicePilierDeCompetence>()->Supprimer(langues);

  EXPECT_FALSE(Table<TXiPilierDeCompetence>().ArticleExiste(langues));
  auto& metas = Table<TXiMetaMatiere>();
  EXPECT_EQ(metas.Donnees(anglais).NumeroPilierDeCompetence, 0u);
  EXPECT_EQ(metas.Donnees(allemand).NumeroPilierDeCompetence, 0u);
  EXPECT_EQ(metas.Donnees(physique).NumeroPilierDeCompetence, sciences);
  // SCI was created at rank 2 behind LVE-A2 at rank 1. Once rank 1 is gone it must close the gap
  // and move from 2 to 1.
  EXPECT_EQ(Table<TXiPilierDeCompetence>().Donnees(sciences).Ordre, 1) << "renumbered";
}

TEST_F(SuppressionReferencesNotationBase, APillarWhosePlacementStaysKeepsItsMetaSubjects) {
  const uint32_t langues = Pilier("LVE-A2", 1);
  const uint32_t anglais = MetaMatiere("ANGLAIS", langues);
  TypeRelationPalierPilierDeCompetence placement =
      Table<TXiRelationPalierPilierDeCompetence>().NouvelArticle();
  placement.Ident = ++FIdent;
  placement.NumeroPalier = Ligne<TXiPalier>();
  placement.NumeroPilierDeCompetence = langues;
  // Without this row the pillar would have no placement to drop, and the refusal expected below
  // would have no cause to occur.
  ASSERT_NE(Table<TXiRelationPalierPilierDeCompetence>().TCustomXi::Creer(&placement), 0u);
  TRef<IProxyServiceInvocable> proxy =
      Creer<TProxyServiceLocal>(IServiceRelationPalierPilierDeCompetence::IID);
  // The refusing service takes over the interface's IID in FLocale before the deletion starts, so
  // the pillar service meets it when it drops the placement.
  proxy->SetImplementation(Creer<TPlacementsRefusantsEssai>(*FLocale, *FImage, *FBase));
  FLocale->SetProxy(IServiceRelationPalierPilierDeCompetence::IID, proxy);

  try {
    FLocale->GetProxyParInterface<IServicePilierDeCompetence>()->Supprimer(langues);
    // Reached only if Supprimer returns normally. It records the failure and lets the checks after
    // the catch run as well.
    ADD_FAILURE() << "the refused placement must stop the deletion";
  } catch (const Exception& e) {
    // The text matters because an exception from an earlier step could also leave the pillar and
    // its meta-subject untouched, and the test would then pass without reaching the placement.
    EXPECT_STREQ(e.what(), "refus") << "the refusal comes from the placement step";
  }
  EXPECT_TRUE(Table<TXiPilierDeCompetence>().ArticleExiste(langues));
  // The meta-subject step comes before the refused one, so still finding langues here shows that a
  // failed deletion leaves no detachment behind.
  EXPECT_EQ(Table<TXiMetaMatiere>().Donnees(anglais).NumeroPilierDeCompetence, langues);
}

TEST_F(SuppressionReferencesNotationBase, ADeletedExamLetsGoOfItsClassAndPupilsAndTheirSubjects) {
  const uint32_t brevet = Examen("DNB");
  const uint32_t cap = Examen("CAP");
  // Both exams share this one subject, so links can't be told apart by subject alone: the deletion
  // has to go by exam and by pupil.
  const uint32_t francais = MetaMatiere("FRANCAIS", 0);
  uint32_t sujet = 0, autreSujet = 0;
  const TRef<IServiceRelationExamenScolaireMetaMatiere> sujets =
      FLocale->GetProxyParInterface<IServiceRelationExamenScolaireMetaMatiere>();
  sujets->AjouterMetaMatiereALExamenScolaire(francais, brevet, 1, "FR", 2, false, false, sujet);
  sujets->AjouterMetaMatiereALExamenScolaire(francais, cap, 1, "FR", 2, false, false, autreSujet);
  // Reads the whole row, changes the exam and writes it back, so the class's other fields keep
  // their values.
  TypeClasse classe = Table<TXiClasse>().Donnees(FClasse);
  classe.NumeroExamenScolaire = brevet;
  Table<TXiClasse>().Modifier(FClasse, classe);

  const uint32_t candidat = Candidat("MARTIN", brevet);
  const uint32_t autre = Candidat("DURAND", cap);
  ASSERT_NE(autre, 0u);
  TypeInfosBrevetEleve infos = Table<TXiInfosBrevetEleve>().NouvelArticle();
  infos.Ident = ++FIdent;
  // The record is tied to the pupil and is given no exam here, so the deletion has to reach it
  // through the pupils who sit the exam.
  infos.NumeroEleve = candidat;
  const uint32_t dossier = Table<TXiInfosBrevetEleve>().TCustomXi::Creer(&infos);
  std::vector<uint32_t> liens;
  // The order fixes the indexes used below: liens[0] belongs to the DNB pupil and liens[1] to the
  // CAP pupil.
  for (uint32_t eleve : {candidat, autre}) {
    TypeRelationMetaMatiereEleve lien = Table<TXiRelationMetaMatiereEleve>().NouvelArticle();
    lien.Ident = ++FIdent;
    lien.NumeroMetaMatiere = francais;
    lien.NumeroEleve = eleve;
    liens.push_back(Table<TXiRelationMetaMatiereEleve>().TCustomXi::Creer(&lien));
  }

  FLocale->GetProxyParInterface<IServiceExamenScolaire>()->Supprimer(brevet);

  EXPECT_FALSE(Table<TXiExamenScolaire>().ArticleExiste(brevet));
  // The class and the pupil outlive the exam with their reference set to 0, whereas the brevet
  // record and the links checked next are removed outright.
  EXPECT_EQ(Table<TXiClasse>().Donnees(FClasse).NumeroExamenScolaire, 0u);
  EXPECT_EQ(Table<TXiEleve>().Donnees(candidat).NumeroExamenScolaire, 0u);
  EXPECT_FALSE(Table<TXiInfosBrevetEleve>().ArticleExiste(dossier)) << "no exam, no brevet record";
  EXPECT_FALSE(Table<TXiRelationMetaMatiereEleve>().ArticleExiste(liens[0]));
  EXPECT_FALSE(Table<TXiRelationExamenScolaireMetaMatiere>().ArticleExiste(sujet));
  // The other exam's pupil, subject and link stay.
  EXPECT_EQ(Table<TXiEleve>().Donnees(autre).NumeroExamenScolaire, cap);
  EXPECT_TRUE(Table<TXiRelationMetaMatiereEleve>().ArticleExiste(liens[1]));
  EXPECT_TRUE(Table<TXiRelationExamenScolaireMetaMatiere>().ArticleExiste(autreSujet));
}

}  // namespace
}  // namespace calvane
