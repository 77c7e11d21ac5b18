// Reading a base older than 24 gives its classes without a level one through the base's class
// and level services: the level of the class's name, else the one not-designated level, made
// once for them all.

#include <gtest/gtest.h>

#include <string>

#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/structure/ImplServiceMrv_Classe.h"
#include "services/structure/ImplServiceMrv_Groupe.h"
#include "services/structure/ImplServiceMrv_Niveau.h"
#include "storage/tests/tables/classes/ClassesStockeesEssai.h"

namespace calvane {
namespace {

TEST(ChargementClasses, AnOldBasesClassesWithoutLevelGetOneFromTheServices) {
  essai::TBaseEtImage image = essai::ImageClasses({23, 0, 0, 0});
  const essai::TReferencesClasse references(image);
  auto& niveaux = image.Base->Table<TXiNiveau>();
  TypeNiveau sixieme = niveaux.NouvelArticle();
  sixieme.Libelle = "6EME";
  sixieme.OrigineCreation = OCN_Pre_6EME;
  const uint32_t numeroSixieme = niveaux.Creer(sixieme);
  // Ties the 6EME level to 1, so that the class named 6A has a level to find; Atelier and Club
  // have none that their names could lead to.
  niveaux.DesignerNiveau(1, numeroSixieme);
  // Counted now so that the last check does not depend on how many levels the image starts with.
  const int32_t niveauxAvant = niveaux.ListeNumeros().Count();
  TListeProxiesServicesInvocables liste;
  TServiceInvocable::CreerService<TServiceClasse>(liste, *image.Ruz, *image.Base);
  TServiceInvocable::CreerService<TServiceNiveau>(liste, *image.Ruz, *image.Base);
  TServiceInvocable::CreerService<TServiceGroupe>(liste, *image.Ruz, *image.Base);
  TServiceInvocable::CreerService<TServiceEleve>(liste, *image.Ruz, *image.Base);
  // Must come before the block is read, because the missing levels are made during the reading.
  TSetupBaseXi::SetServices(*image.Base, &liste);

  // Three rows follow the count of 3, each behind the same four-letter mark; a row added here
  // needs that count changed. The rows have the identifiers 11, 12 and 13.
  const Octets bloc =
      Entier(12) + Entier(3) + Octets{'A', 'r', 'T', 'i'} +
      essai::LigneClasseAvant2400(11, 0, "6A", 0, 0, 0) + Octets{'A', 'r', 'T', 'i'} +
      essai::LigneClasseAvant2400(12, 0, "Atelier", 0, 0, 0) + Octets{'A', 'r', 'T', 'i'} +
      essai::LigneClasseAvant2400(13, 0, "Club", 0, 0, 0);
  const TRef<IErreur> erreur = image.LireBloc("CLASSE", std::string(Vue(bloc)));
  // Detached before any check, so that an early return cannot leave the base pointing at the local
  // list.
  TSetupBaseXi::SetServices(*image.Base, nullptr);
  liste.Vider();

  EXPECT_FALSE(image.Exception) << essai::Messages(erreur);
  auto& classes = image.Base->Table<TXiClasse>();
  const auto niveauDe = [&](uint32_t AIdent) {
    const uint32_t classe = classes.NumeroDIdent(AIdent);
    // A class that was not read gives 0, which matches no real level.
    return classe ? classes.Donnees(classe).NumeroNiveau : 0;
  };
  EXPECT_EQ(niveauDe(11), numeroSixieme);
  const uint32_t nonDesigne = niveaux.NiveauNonDesigne();
  // Without this stop, a missing level and classes without a level would both be 0, and the
  // comparisons below would agree.
  ASSERT_NE(nonDesigne, 0u);
  EXPECT_EQ(niveaux.Donnees(nonDesigne).Libelle, "Non désigné");
  EXPECT_EQ(niveaux.Donnees(nonDesigne).OrigineCreation, OCN_Util_NonDesigne);
  EXPECT_EQ(niveauDe(12), nonDesigne);
  EXPECT_EQ(niveauDe(13), nonDesigne);
  // Two classes needed it, yet one level was added.
  EXPECT_EQ(niveaux.ListeNumeros().Count(), niveauxAvant + 1) << "made once";
}

}  // namespace
}  // namespace calvane
