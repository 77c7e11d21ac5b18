// Deleting a staff member on a server-made base: his resource links and publications go through
// their services, and the school-life file he followed forgets him.

#include <gtest/gtest.h>

#include <string>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/ressources/TableMrv_Publication.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "services/personnels/ServiceMrv_Personnel.h"

namespace calvane {
namespace {

// Makes rows that name a staff member, deletes him through the IServicePersonnel proxy of the
// base's locale, then reads the tables back. The helpers write straight to the tables and return
// the row number the checks look up, while FIdent, raised before use, keeps the Ident values they
// set apart. Both tests make the same rows for a second member, because his must survive: that
// shows the deletion picks rows by staff number. The rows have to exist before Supprimer is
// called.
class SuppressionPersonnelsBase : public essai::TSuppressionRessourcesBase {
 protected:
  uint32_t Personnel(const std::string& ANom) {
    TypePersonnel personnel = Table<TXiPersonnel>().NouvelArticle();
    personnel.Ident = ++FIdent;
    personnel.Nom = ANom;
    // The qualified call runs TCustomXi's own Creer on the raw row, whatever Creer the table class
    // declares. The number it returns is the key the tests use, not the Ident.
    return Table<TXiPersonnel>().TCustomXi::Creer(&personnel);
  }
  uint32_t Lien(uint32_t APersonnel) {
    TypeRelationPersonnelRessource lien{++FIdent, APersonnel, TypeGenreRessource::Classe, FClasse};
    return Table<TXiRelationPersonnelRessource>().TCustomXi::Creer(&lien);
  }
  uint32_t Publication(uint32_t APersonnel) {
    TypePublication publication = Table<TXiPublication>().NouvelArticle();
    publication.Ident = ++FIdent;
    // The kind and the number work as a pair: the number alone would not say which sort of
    // resource publishes.
    publication.GenreRessourceEx = PersonnelEx;
    publication.NumeroRessource = APersonnel;
    return Table<TXiPublication>().TCustomXi::Creer(&publication);
  }
  uint32_t Dossier(uint32_t APersonnel) {
    TypeDossier dossier = Table<TXiDossier>().NouvelArticle();
    dossier.Ident = ++FIdent;
    // A fresh pupil for each file, so two files of one test differ in pupil as well as in staff
    // member.
    dossier.NumeroEleve = NouvelEleve();
    dossier.NumeroPersonnel = APersonnel;
    return Table<TXiDossier>().TCustomXi::Creer(&dossier);
  }
  uint32_t Convocation(uint32_t APersonnel) {
    TypeConvocationVieScolaire convocation = Table<TXiConvocationVieScolaire>().NouvelArticle();
    convocation.Ident = ++FIdent;
    convocation.NumeroEleve = NouvelEleve();
    convocation.GenreIndividu = GIA_Personnel;
    convocation.NumeroIndividu = APersonnel;
    return Table<TXiConvocationVieScolaire>().TCustomXi::Creer(&convocation);
  }
};

TEST_F(SuppressionPersonnelsBase, HisSchoolLifeConvocationsGoAndTheOthersStay) {
  const uint32_t surveillant = Personnel("SURVEILLANT"), autre = Personnel("AUTRE");
  const uint32_t convocation = Convocation(surveillant), autreConvocation = Convocation(autre);

  FLocale->GetProxyParInterface<IServicePersonnel>()->Supprimer(surveillant);

  EXPECT_FALSE(Table<TXiPersonnel>().ArticleExiste(surveillant));
  EXPECT_FALSE(Table<TXiConvocationVieScolaire>().ArticleExiste(convocation));
  // Stops here if the row is gone, since the next line reads it.
  ASSERT_TRUE(Table<TXiConvocationVieScolaire>().ArticleExiste(autreConvocation));
  EXPECT_EQ(Table<TXiConvocationVieScolaire>().Donnees(autreConvocation).NumeroIndividu, autre);
}

TEST_F(SuppressionPersonnelsBase, HisLinksPublicationsAndFilesGoThroughTheirServices) {
  const uint32_t surveillant = Personnel("SURVEILLANT"), autre = Personnel("AUTRE");
  const uint32_t lien = Lien(surveillant), autreLien = Lien(autre);
  const uint32_t publication = Publication(surveillant), autrePublication = Publication(autre);
  const uint32_t dossier = Dossier(surveillant), autreDossier = Dossier(autre);

  FLocale->GetProxyParInterface<IServicePersonnel>()->Supprimer(surveillant);

  EXPECT_FALSE(Table<TXiPersonnel>().ArticleExiste(surveillant));
  EXPECT_FALSE(Table<TXiRelationPersonnelRessource>().ArticleExiste(lien));
  EXPECT_TRUE(Table<TXiRelationPersonnelRessource>().ArticleExiste(autreLien));
  EXPECT_FALSE(Table<TXiPublication>().ArticleExiste(publication));
  EXPECT_TRUE(Table<TXiPublication>().ArticleExiste(autrePublication));
  ASSERT_TRUE(Table<TXiDossier>().ArticleExiste(dossier)) << "the file stays";
  // Unlike a convocation, which is deleted with him, a file stays and has its staff number set to
  // 0.
  EXPECT_EQ(Table<TXiDossier>().Donnees(dossier).NumeroPersonnel, 0u);
  EXPECT_EQ(Table<TXiDossier>().Donnees(autreDossier).NumeroPersonnel, autre);
}

}  // namespace
}  // namespace calvane
