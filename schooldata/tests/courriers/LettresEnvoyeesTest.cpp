#include <gtest/gtest.h>

#include <vector>

#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Letters to a pupil, to his guardian about him, and to another pupil.
class LettresEnvoyees : public ::testing::Test {
 protected:
  uint32_t Lettre(TypeGenreIndividu ADestinataire, uint32_t ANumeroDestinataire,
                  TypeGenreIndividu ACible, uint32_t ANumeroCible) {
    TypeLettreEnvoyeeCP lettre = FLettres.NouvelArticle();
    lettre._GenreDestinataire = ADestinataire;
    lettre.NumeroDestinataire = ANumeroDestinataire;
    lettre._GenreCible = ACible;
    lettre.NumeroCible = ANumeroCible;
    return FLettres.Creer(lettre);
  }

  std::unique_ptr<essai::TBaseTablesEssai> FBase = CreerBaseXi<essai::TBaseTablesEssai>();
  TXiLettreEnvoyee& FLettres = FBase->Table<TXiLettreEnvoyee>();
};

TEST_F(LettresEnvoyees, RecipientAndSubjectAreFoundEachByItsOwnKind) {
  const uint32_t eleve = 3, responsable = 3, autreEleve = 4;
  const uint32_t aLEleve = Lettre(GI_Eleve, eleve, GI_Eleve, eleve);
  const uint32_t auResponsable = Lettre(GI_Responsable, responsable, GI_Eleve, eleve);
  const uint32_t autre = Lettre(GI_Eleve, autreEleve, GI_Eleve, autreEleve);
  const struct {
    const char* Nom;
    Numeros Trouvees;
    Numeros Attendues;
  } cas[] = {
      {"to the pupil", FLettres.LettresDeDestinataire(eleve, GI_Eleve), {aLEleve}},
      {"to the guardian",
       FLettres.LettresDeDestinataire(responsable, GI_Responsable),
       {auResponsable}},
      {"about the pupil", FLettres.LettresDeCible(eleve, GI_Eleve), {aLEleve, auResponsable}},
      {"about the guardian", FLettres.LettresDeCible(responsable, GI_Responsable), {}},
      {"to the other pupil", FLettres.LettresDeDestinataire(autreEleve, GI_Eleve), {autre}},
      {"by ordinal",
       FLettres.LettresDeDestinataire(responsable, int32_t{GI_Responsable}),
       {auResponsable}},
  };
  for (const auto& un : cas) EXPECT_EQ(un.Trouvees, un.Attendues) << un.Nom;
  EXPECT_EQ(TXiLettreEnvoyee::NomFichierExterne("Lettre 12.pdf"), "Lettre 12.pdf");
}

}  // namespace
}  // namespace calvane
