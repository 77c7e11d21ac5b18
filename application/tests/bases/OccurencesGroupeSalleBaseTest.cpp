// The course check that a father holds each room group as often as its children use it at once,
// corrected through the base's course service on a server-made base.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "foundation/basestockee/VerificationArticles.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_Cours.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

class OccurencesGroupeSalleBase : public essai::TSuppressionRessourcesBase {
 protected:
  TBaseXiMrv& Base() { return static_cast<TBaseXiMrv&>(*FBase); }
  uint32_t GroupeDeSalles(const std::string& ANom, int32_t AOccurences) {
    TypeSalle salle = Table<TXiSalle>().NouvelArticle();
    salle.Ident = ++FIdent;
    salle.Nom = ANom;
    salle.NombreDOccurences = AOccurences;
    return Table<TXiSalle>().TCustomXi::Creer(&salle);
  }
  void Parente(uint32_t ACours, TypeParenteCours AParente, uint32_t APere) {
    TypeCours ligne = Table<TXiCours>().Donnees(ACours);
    ligne.Parente = AParente;
    ligne.NumeroCoursPere = APere;
    if (AParente == CoursFils) ligne.Place = 0;
    if (AParente == CoursPere) ligne.ModeRepartitionReel = TypeModeRepartition::Personnalise;
    Table<TXiCours>().TCustomXi::Modifier(ACours, &ligne);
    if (AParente == CoursFils) {
      TypeRelationCours lien{++FIdent, APere, ACours};
      Table<TXiRelationCours>().TCustomXi::Creer(&lien);
    }
  }
  size_t Liens(uint32_t ACours, uint32_t ASalle) {
    return Table<TXiRelationCoursRessource>()
        .NumerosDeCoursEtRessource(ACours, TypeGenreRessource::Salle, ASalle)
        .size();
  }
};

// A child uses the group of labs twice at once where its father holds it once: the correction
// gives the father the missing link, says so, and the check then finds nothing.
TEST_F(OccurencesGroupeSalleBase, AFatherGetsTheRoomGroupLinksItsChildrenUseAtOnce) {
  const uint32_t labos = GroupeDeSalles("Labos", 3);
  const uint32_t pere = Cours({{TypeGenreRessource::Salle, labos}});
  Parente(pere, CoursPere, pere);
  const uint32_t fils =
      Cours({{TypeGenreRessource::Salle, labos}, {TypeGenreRessource::Salle, labos}});
  Parente(fils, CoursFils, pere);
  ASSERT_TRUE(TVerificateurCours::CousPereManqueOccurrencesGroupeSalles(Base(), pere));

  TRef<IErreur> rapport;
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurCours>(
      Base(), std::vector<std::unique_ptr<TVerificationUnitaire>>{}, rapport);

  const std::string texte = Messages(rapport);
  EXPECT_THAT(texte, HasSubstr("Ajout des occurences manquantes du groupe de salle Labos au "
                               "cours père " +
                               std::to_string(pere) + "."));
  EXPECT_EQ(Liens(pere, labos), 2u) << texte;
  EXPECT_EQ(Liens(fils, labos), 2u);
  EXPECT_FALSE(TVerificateurCours::CousPereManqueOccurrencesGroupeSalles(Base(), pere));
}

}  // namespace
}  // namespace calvane
