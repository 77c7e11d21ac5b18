// The logins of guardians on a server-made base: missing ones are given by the base's guardian
// service, and a CAS login of a guardian without pupils goes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/verificateurs/VerificateurMrv_Responsable.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

class ComptesResponsablesBase : public essai::TSuppressionRessourcesBase {
 protected:
  TXiAuthentifiant& Comptes() { return Table<TXiAuthentifiant>(); }
  uint32_t Compte(TypeGenreAuthentifiant AGenre) {
    TypeAuthentifiant compte = Comptes().NouvelArticle();
    compte.Ident = ++FIdent;
    compte.Login.Creer("parent" + std::to_string(compte.Ident));
    compte.MotDePasse.Creer("secret");
    compte.GenreAuthentifiant = AGenre;
    compte.GenreConnexion = GConnex_Resp;
    return Comptes().TCustomXi::Creer(&compte);
  }
  uint32_t Responsable(const char* ANom, uint32_t ACompte, uint32_t ACompteENT,
                       uint32_t ACompteCAS = 0) {
    TypeResponsable ligne = Table<TXiResponsable>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.Nom = ANom;
    ligne.Prenoms = "Jo";
    ligne.NumeroAuthentifiant = ACompte;
    ligne.NumeroAuthentifiantENT = ACompteENT;
    ligne.NumeroAuthentifiantCAS = ACompteCAS;
    return Table<TXiResponsable>().TCustomXi::Creer(&ligne);
  }
  TypeResponsable Ligne(uint32_t AResponsable) {
    return Table<TXiResponsable>().Donnees(AResponsable);
  }
  TBaseXiMrv& Base() { return static_cast<TBaseXiMrv&>(*FBase); }
};

TEST_F(ComptesResponsablesBase, AGuardianWithoutLoginsIsGivenBothDefaultOnes) {
  const uint32_t sans = Responsable("SANS", 0, 0);
  const uint32_t plein = Responsable("PLEIN", Compte(GAut_Morvex), Compte(GAut_ENT));
  const TypeResponsable avant = Ligne(plein);

  TRef<IErreur> rapport;
  TVerificateurResponsable::VerifierAuthentifiantsDesResponsables(Base(), rapport);

  EXPECT_THAT(Messages(rapport),
              HasSubstr(">" + std::to_string(sans) +
                        "> SANS Jo a des authentifiants invalide : L'authentifiant n'est pas "
                        "valide.L'authentifiant ENT n'est pas valide.\r\nModification article "
                        "effectuée"));
  const TypeResponsable apres = Ligne(sans);
  ASSERT_TRUE(Comptes().ArticleExiste(apres.NumeroAuthentifiant));
  ASSERT_TRUE(Comptes().ArticleExiste(apres.NumeroAuthentifiantENT));
  EXPECT_EQ(Comptes().Donnees(apres.NumeroAuthentifiant).GenreAuthentifiant, GAut_Morvex);
  EXPECT_EQ(Comptes().Donnees(apres.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(Ligne(plein).NumeroAuthentifiant, avant.NumeroAuthentifiant);
  EXPECT_EQ(Ligne(plein).NumeroAuthentifiantENT, avant.NumeroAuthentifiantENT);
  TRef<IErreur> encore;
  TVerificateurResponsable::VerifierAuthentifiantsDesResponsables(Base(), encore);
  EXPECT_FALSE(encore) << Messages(encore);
}

TEST_F(ComptesResponsablesBase, TheCasLoginOfAGuardianWithoutPupilGoesAndWithOneStays) {
  const uint32_t cas = Compte(GAut_CAS);
  const uint32_t seul = Responsable("SEUL", Compte(GAut_Morvex), Compte(GAut_ENT), cas);
  const uint32_t casLie = Compte(GAut_CAS);
  const uint32_t lie = Responsable("LIE", Compte(GAut_Morvex), Compte(GAut_ENT), casLie);
  TypeRelationEleveResponsable lien = Table<TXiRelationEleveResponsable>().NouvelArticle();
  lien.Ident = ++FIdent;
  lien.NumeroEleve = NouvelEleve();
  lien.NumeroResponsable = lie;
  ASSERT_NE(Table<TXiRelationEleveResponsable>().TCustomXi::Creer(&lien), 0u);

  TRef<IErreur> rapport;
  TVerificateurResponsable::VerifierAuthentifiantCASDesResponsablesNonUtilises(Base(), rapport);

  EXPECT_THAT(Messages(rapport), HasSubstr(">" + std::to_string(seul) +
                                           "> Le responsable SEUL Jo sans élève lié avec un "
                                           "authentifiant CAS¤"));
  EXPECT_EQ(Ligne(seul).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Comptes().ArticleExiste(cas));
  EXPECT_EQ(Ligne(lie).NumeroAuthentifiantCAS, casLie);
  EXPECT_THAT(Messages(rapport), Not(HasSubstr(">" + std::to_string(lie) + ">")));
}

// A blank around a name: trimmed when the key is free, else the first free suffix on the three
// texts of the key.
TEST_F(ComptesResponsablesBase, AGuardiansKeyIsTrimmedAndATakenOneGetsTheFirstFreeSuffix) {
  const uint32_t libre = Responsable(" LIBRE", Compte(GAut_Morvex), Compte(GAut_ENT));
  Responsable("PRIS", Compte(GAut_Morvex), Compte(GAut_ENT));
  const uint32_t pris = Responsable("PRIS ", Compte(GAut_Morvex), Compte(GAut_ENT));

  TRef<IErreur> mere;
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurResponsable>(
      Base(), std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);

  const std::string rapport = Messages(mere);
  EXPECT_THAT(rapport,
              HasSubstr("Une des clés uniques du responsable numéro " + std::to_string(libre) +
                        " contient des espaces\r\nTrim sur "
                        "clés uniques du responsable numéro " +
                        std::to_string(libre)));
  EXPECT_THAT(rapport, HasSubstr("Le responsable numéro " + std::to_string(pris) +
                                 " existe déjà sans espace"));
  EXPECT_EQ(Ligne(libre).Nom, "LIBRE");
  EXPECT_EQ(Ligne(pris).Nom, "PRIS_1");
  EXPECT_EQ(Ligne(pris).Prenoms, "Jo_1");
  EXPECT_THAT(rapport, Not(HasSubstr("Suppression")));
}

// A text-message flag stored as neither 0 nor 1 is set from the mobile number through the
// guardian service; a flag of 0 or 1 is left as it is, and a second run finds nothing.
TEST_F(ComptesResponsablesBase, ATextMessageFlagStoredAsAnotherByteIsSetFromTheMobile) {
  const struct {
    const char* Nom;
    uint8_t Octet;
    const char* Portable;
    uint8_t Attendu;
  } cas[] = {{"DEUX", 2, "", 0},
             {"DEUXPORTABLE", 2, "612345678", 1},
             {"MAX", 255, "", 0},
             {"UN", 1, "", 1},
             {"ZERO", 0, "612345678", 0}};
  std::vector<uint32_t> responsables;
  for (const auto& ligne : cas) {
    TypeCoordonnees coordonnees = Table<TXiCoordonnees>().NouvelArticle();
    coordonnees.Ident = ++FIdent;
    coordonnees.SMSAutorise = ligne.Octet;
    coordonnees.TelephonePortable.Numero = ligne.Portable;
    const uint32_t numero = Responsable(ligne.Nom, Compte(GAut_Morvex), Compte(GAut_ENT));
    TypeResponsable responsable = Ligne(numero);
    responsable.NumeroCoordonnees = Table<TXiCoordonnees>().TCustomXi::Creer(&coordonnees);
    Table<TXiResponsable>().TCustomXi::Modifier(numero, &responsable);
    responsables.push_back(numero);
  }

  TRef<IErreur> mere;
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurResponsable>(
      Base(), std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);

  const std::string rapport = Messages(mere);
  for (size_t i = 0; i < responsables.size(); ++i) {
    SCOPED_TRACE(cas[i].Nom);
    const std::string numero = std::to_string(responsables[i]);
    const std::string constat =
        "Valeur Coordonnee.SMSAutorise non initialisée pour le responsable numéro " + numero +
        "\r\nValeur Coordonnee.SMSAutorise corrigée pour le responsable numéro " + numero;
    if (cas[i].Octet > 1)
      EXPECT_THAT(rapport, HasSubstr(constat));
    else
      EXPECT_THAT(rapport, Not(HasSubstr("SMSAutorise non initialisée pour le responsable numéro " +
                                         numero + "\r\n")));
    ASSERT_TRUE(Table<TXiResponsable>().ArticleExiste(responsables[i]));
    EXPECT_EQ(Table<TXiCoordonnees>().Donnees(Ligne(responsables[i]).NumeroCoordonnees).SMSAutorise,
              cas[i].Attendu);
  }
  EXPECT_THAT(rapport, Not(HasSubstr("Suppression")));
  TRef<IErreur> encore;
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurResponsable>(
      Base(), std::vector<std::unique_ptr<TVerificationUnitaire>>{}, encore);
  EXPECT_THAT(Messages(encore), Not(HasSubstr("SMSAutorise")));
}

}  // namespace
}  // namespace calvane
