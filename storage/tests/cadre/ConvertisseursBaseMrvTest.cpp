/*
 * Checks the converters that run after a school base has been read: which ones are chosen for a
 * given base version, and what the 2014 exam update does to the links between exams and
 * meta-subjects. The second test fills a test base with rows, runs the converter once without a
 * links service and once with a double that records the deletions asked of it, then compares the
 * recorded numbers. The double is found through the services of the base, so it is added before
 * the second converter runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "storage/cadre/ConvertisseursBaseMrv.h"
#include "storage/cadre/ConvertisseursPostLectureMrv.h"
#include "storage/tables/niveaux/ServiceRelationExamenScolaireMetaMatiere.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The exam updates follow the version of the base read: a base of 23.9 gets
// both, one of 24.0.5.14 neither.
TEST(ConvertisseursBaseMrv, TheExamUpdatesFollowTheVersionRead) {
  struct TCas {
    TypeVersion Version;
    bool Brevet2013;
    bool Brevet2014;
  };
  const TCas cas[] = {
      {{23, 9, 0, 0}, true, true},
      {{24, 0, 0, 0}, false, true},
      {{24, 0, 5, 13}, false, true},
      {{24, 0, 5, 14}, false, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Version.EnChaine());
    const std::vector<std::string_view> noms =
        NomsConvertisseursPostLecture(PQS_CALVANE, c.Version);
    const auto present = [&](std::string_view ANom) {
      return std::find(noms.begin(), noms.end(), ANom) != noms.end();
    };
    EXPECT_EQ(present("MiseAJourBrevet2013"), c.Brevet2013);
    EXPECT_EQ(present("MiseAJourBrevet2014"), c.Brevet2014);
  }
  const std::vector<TFabriqueConvertisseurPostLecture> fabriques = FabriquesConvertisseursBaseMrv();
  EXPECT_TRUE(std::any_of(fabriques.begin(), fabriques.end(), [](const auto& AFabrique) {
    return AFabrique.Nom == "MiseAJourBrevet2014" && AFabrique.Creer != nullptr;
  }));
}

// The links service of the base: each deletion asked for.
class TRelationsExamenEssai : public TObjetInterfacable,
                              public virtual IServiceRelationExamenScolaireMetaMatiere {
  CALVANE_CLASSE(TRelationsExamenEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationExamenScolaireMetaMatiere)

 public:
  void Supprimer(uint32_t ANumeroRelation) override {
    // The number is noted before the refusal is thrown, so a refused link still counts as asked
    // for; in the other order `premier` would be absent from the list the test compares.
    Suppressions.push_back(ANumeroRelation);
    if (ANumeroRelation == Refus) throw std::runtime_error("lien verrouillé");
  }
  // Set by the test after the links are created, since a link's number is known only then.
  uint32_t Refus = 0;
  std::vector<uint32_t> Suppressions;
};

// Every link of an exam to the school-life meta-subject is deleted through
// the service, one refusal skipping only its own link; the other links stay.
TEST(ConvertisseursBaseMrv, TheSchoolLifeMetaSubjectLeavesTheExams) {
  essai::TBaseXiMrvEssai essai;
  auto& metaMatieres = essai.Table<TXiMetaMatiere>();
  const auto meta = [&](TypeOrigineCreationMetaMatiere AOrigine, const char* ALibelle) {
    TypeMetaMatiere article = metaMatieres.NouvelArticle();
    article.OrigineCreation = AOrigine;
    article.Libelle = ALibelle;
    return metaMatieres.Creer(article);
  };
  const uint32_t vieScolaire = meta(OCMM_Pre_VieScolaire, "VIE SCOLAIRE");
  const uint32_t francais = meta(OCMM_Pre_Francais, "FRANÇAIS");
  auto& relations = essai.Table<TXiRelationExamenScolaireMetaMatiere>();
  const auto lien = [&](uint32_t AMeta, uint32_t AOrdre) {
    TypeRelationExamenScolaireMetaMatiere article = relations.NouvelArticle();
    article.NumeroMetaMatiere = AMeta;
    article.Ordre = AOrdre;
    return relations.Creer(article);
  };
  const uint32_t premier = lien(vieScolaire, 1);
  lien(francais, 2);
  const uint32_t troisieme = lien(vieScolaire, 3);

  // No links service is there yet, and the converter has to finish without throwing.
  TConvertisseurMiseAJourBrevet2014 sansService(*essai.FBase);
  TRef<IErreur> erreur;
  EXPECT_NO_THROW(sansService.Executer(erreur));

  essai::TServicesBaseEssai services(*essai.FBase);
  const TRef<TRelationsExamenEssai> service = Creer<TRelationsExamenEssai>();
  service->Refus = premier;
  services.Ajouter<IServiceRelationExamenScolaireMetaMatiere>(service);
  TConvertisseurMiseAJourBrevet2014 convertisseur(*essai.FBase);
  convertisseur.Executer(erreur);
  // The refused link comes first in the list and `troisieme` after it, so the loop went on past
  // the exception. The link to `francais` is absent, and the refusal does not surface in `erreur`.
  EXPECT_EQ(service->Suppressions, (std::vector<uint32_t>{premier, troisieme}));
  EXPECT_FALSE(erreur);
}

}  // namespace
}  // namespace calvane
