#include <gtest/gtest.h>

#include <memory>

#include "application/serveur/BaseScolaireEspacesServeur.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/DemarrageDonneesScolaires.h"

namespace calvane {
namespace {

TEST(BaseScolaireEspacesServeur, AUsersRowIsFoundInTheTableOfItsKindAndDescribedByItsNames) {
  EnregistrerDonneesScolaires();
  std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  auto& comptes = TableDeBase<TXiAuthentifiant>(*base);
  auto compte = [&comptes](const char* ALogin) {
    TypeAuthentifiant ligne = comptes.NouvelArticle();
    ligne.Login.Creer(ALogin);
    return comptes.Creer(ligne);
  };
  auto& regimes = TableDeBase<TXiRegimeSortie>(*base);
  if (regimes.RegimeSortieVide == 0)
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
  TypeEleve eleve = TableDeBase<TXiEleve>(*base).NouvelArticle();
  eleve.Nom = "PETIT";
  eleve.Prenom = "Léa";
  eleve.NumeroAuthentifiant = eleve.NumeroAuthentifiantENT = compte("lea.petit");
  const uint32_t numeroEleve = TableDeBase<TXiEleve>(*base).Creer(eleve);
  TypeResponsable responsable = TableDeBase<TXiResponsable>(*base).NouvelArticle();
  responsable.Nom = "DURAND";
  responsable.Prenoms = "Paul Henri";
  responsable.NumeroAuthentifiant = responsable.NumeroAuthentifiantENT = compte("paul.durand");
  const uint32_t numeroResponsable = TableDeBase<TXiResponsable>(*base).Creer(responsable);
  auto espaces = Creer<TBaseScolaireEspacesServeur>(*base);

  using T = TypeTableUtilisateursEspace;
  struct Cas {
    T Table;
    uint32_t Numero;
    bool Valide;
    const char* Description;
  };
  for (const Cas& c : {Cas{T::Eleves, numeroEleve, true, "PETIT Léa"},
                       Cas{T::Responsables, numeroResponsable, true, "DURAND Paul Henri"},
                       Cas{T::Eleves, 0, false, ""}, Cas{T::Eleves, numeroEleve + 1000, false, ""},
                       Cas{T::Professeurs, numeroEleve + 1000, false, ""}}) {
    EXPECT_EQ(espaces->ArticleValide(c.Table, c.Numero), c.Valide) << c.Numero;
    EXPECT_EQ(espaces->DescriptionArticle(c.Table, c.Numero, 0), c.Description) << c.Numero;
  }
}

}  // namespace
}  // namespace calvane
