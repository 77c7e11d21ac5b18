#include <gtest/gtest.h>

#include <vector>

#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

uint32_t CreerLettre(TXiLettreEnvoyee& ALettres, TypeGenreIndividu ADestinataire,
                     uint32_t ANumeroDestinataire, TypeGenreIndividu ACible,
                     uint32_t ANumeroCible) {
  TypeLettreEnvoyeeCP lettre = ALettres.NouvelArticle();
  lettre._GenreDestinataire = ADestinataire;
  lettre.NumeroDestinataire = ANumeroDestinataire;
  lettre._GenreCible = ACible;
  lettre.NumeroCible = ANumeroCible;
  return ALettres.Creer(lettre);
}

// Letters to a pupil, to his guardian about him, and to another pupil.
class LettresEnvoyees : public ::testing::Test {
 protected:
  uint32_t Lettre(TypeGenreIndividu ADestinataire, uint32_t ANumeroDestinataire,
                  TypeGenreIndividu ACible, uint32_t ANumeroCible) {
    return CreerLettre(FLettres, ADestinataire, ANumeroDestinataire, ACible, ANumeroCible);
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

// In a base made as the server makes it, where each kind of person names its table.
class LettresEnvoyeesDansBase : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  uint32_t Lettre(uint32_t ADestinataire, TypeGenreIndividu AGenreDestinataire, uint32_t ACible,
                  TypeGenreIndividu AGenreCible) {
    return CreerLettre(Table<TXiLettreEnvoyee>(), AGenreDestinataire, ADestinataire, AGenreCible,
                       ACible);
  }
};

// A letter names nobody or a live person of the kind it gives, as its recipient and as the
// person it is about; a kind without a table names nothing to check.
TEST_F(LettresEnvoyeesDansBase, ALetterNamesNobodyOrALiveRowOfItsKind) {
  const uint32_t lea = NouvelEleve("Léa");
  const struct {
    uint32_t Destinataire;
    TypeGenreIndividu GenreDestinataire;
    uint32_t Cible;
    TypeGenreIndividu GenreCible;
    bool Acceptee;
  } cas[] = {{lea, GI_Eleve, lea, GI_Eleve, true},      {0, GI_Responsable, lea, GI_Eleve, true},
             {lea + 1, GI_Eleve, lea, GI_Eleve, false}, {lea, GI_Eleve, lea + 1, GI_Eleve, false},
             {lea, GI_Professeur, 0, GI_Eleve, false},  {0, GI_Eleve, lea, GI_Personnel, false},
             {999, GI_Academie, lea, GI_Eleve, true}};
  for (const auto& un : cas) {
    SCOPED_TRACE(testing::Message() << un.Destinataire << ' ' << int{un.GenreDestinataire} << ' '
                                    << un.Cible << ' ' << int{un.GenreCible});
    if (un.Acceptee)
      EXPECT_NE(Lettre(un.Destinataire, un.GenreDestinataire, un.Cible, un.GenreCible), 0u);
    else
      EXPECT_ANY_THROW(Lettre(un.Destinataire, un.GenreDestinataire, un.Cible, un.GenreCible));
  }
}

// A pupil cannot be deleted while a letter names him: the deletion forgets him in the letters
// first, so that a later pupil given the same row is never taken for him.
TEST_F(LettresEnvoyeesDansBase, APupilNamedByALetterIsNotDeletedAlone) {
  const uint32_t lea = NouvelEleve("Léa");
  const uint32_t lettre = Lettre(0, GI_Responsable, lea, GI_Eleve);
  EXPECT_ANY_THROW(Table<TXiEleve>().Supprimer(lea));
  TypeLettreEnvoyeeCP oubliee = Table<TXiLettreEnvoyee>().Donnees(lettre);
  oubliee.NumeroCible = 0;
  Table<TXiLettreEnvoyee>().Modifier(lettre, oubliee);
  EXPECT_NO_THROW(Table<TXiEleve>().Supprimer(lea));
}

}  // namespace
}  // namespace calvane
