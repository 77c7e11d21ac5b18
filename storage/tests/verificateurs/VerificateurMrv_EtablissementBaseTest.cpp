/*
 * Checks that a base whose sole establishment is secondary gets it promoted to principal, and that
 * other mixes of ranks are left as they are. Each case replaces the generated school's
 * establishments with its own, registers a service double that logs and stores rank changes, and
 * runs the whole table verification. The log, the stored ranks and the report are then compared
 * with the case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/basestockee/VerificationArticles.h"
#include "schooldata/etablissements/ServiceEtablissementBase.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_EtablissementBase.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

// Unwraps the parenthesised type and name pair by handing it to the second macro, which keeps the
// type alone.
#define CALVANE_ESSAI_TYPE_PARAMETRE(donnee, parametre) CALVANE_ESSAI_TYPE_PARAMETRE_I parametre
#define CALVANE_ESSAI_TYPE_PARAMETRE_I(type, nom) ::calvane::TTypeDeclare<type>
// The generated override throws with the method's name in its message, so an unexpected service
// call can be traced from the test's output.
#define CALVANE_ESSAI_REFUSER(Resultat, Nom, ...)                                         \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_ESSAI_TYPE_PARAMETRE, _, __VA_ARGS__)) override { \
    throw std::logic_error("appel inattendu : " #Nom);                                    \
  }

// Covers the interface's listed methods with throwing bodies. The double below replaces the one
// for ModifierRang.
struct TServiceEtablissementBaseRefus : public virtual IServiceEtablissementBase {
  CALVANE_METHODES_IServiceEtablissementBase(CALVANE_ESSAI_REFUSER)
};

#undef CALVANE_ESSAI_REFUSER
#undef CALVANE_ESSAI_TYPE_PARAMETRE_I
#undef CALVANE_ESSAI_TYPE_PARAMETRE

// Writes an establishment's rank in its table.
class TServiceEtablissementsEssai final : public TObjetInterfacable,
                                          public TServiceEtablissementBaseRefus {
  CALVANE_CLASSE(TServiceEtablissementsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceEtablissementBase)

 public:
  explicit TServiceEtablissementsEssai(TXiEtablissementBase& ATable) : FTable(ATable) {}
  void ModifierRang(uint32_t AEtablissement, TypeRangEtablissement ARang) override {
    // Logged on entry, which lets a test see that no promotion was asked for as well as which
    // establishment was promoted.
    FPromus.push_back(AEtablissement);
    // The full row is read and written back, so a rank change keeps the other fields.
    TypeEtablissementBase ligne = FTable.Donnees(AEtablissement);
    ligne.Rang = ARang;
    FTable.TCustomXi::Modifier(AEtablissement, &ligne);
  }
  std::vector<uint32_t> FPromus;

 private:
  TXiEtablissementBase& FTable;
};

struct TCasEtablissements {
  const char* Nom;
  // One establishment is created per entry, in this order, so an index here is also an index into
  // the created row numbers.
  std::vector<TypeRangEtablissement> Rangs;  // the base's establishments
  bool Promu;                                // the only one becomes principal
  // Can be true without Promu: with two secondaries the lack of a principal is reported but no
  // choice is made.
  bool Constat;                              // "Aucun établissement principal" is said
};

class EtablissementsPrincipaux : public testing::TestWithParam<TCasEtablissements> {};

TEST_P(EtablissementsPrincipaux, ALoneSecondaryEstablishmentBecomesPrincipal) {
  const TCasEtablissements& cas = GetParam();
  essai::TEcoleVerifieeEssai ecole(2, 2);
  auto& table = ecole.Table<TXiEtablissementBase>();
  // The first establishment serves as the model for the new rows, so front() below needs a list
  // that is not empty.
  ASSERT_FALSE(table.ListeNumeros().Items().empty());
  // The generated school's establishment, whose references are sound.
  const TypeEtablissementBase modele = table.Donnees(table.ListeNumeros().Items().front());
  // Clears the generated establishments, so the ranks in the table are exactly those of the case.
  for (uint32_t numero : table.ListeNumeros().Items()) table.TCustomXi::Supprimer(numero);
  std::vector<uint32_t> etablissements;
  for (TypeRangEtablissement rang : cas.Rangs) {
    TypeEtablissementBase ligne = modele;
    // The copies share the model's other fields and need an Ident of their own to be distinct
    // establishments.
    ligne.Ident = ecole.NouvelIdentBrut();
    ligne.Rang = rang;
    etablissements.push_back(table.TCustomXi::Creer(&ligne));
  }
  essai::TServicesBaseEssai services(*ecole.FBase);
  const TRef<TServiceEtablissementsEssai> faux = Creer<TServiceEtablissementsEssai>(table);
  // Registered before the verification starts, since the promotion is expected to go through this
  // service.
  services.Ajouter<IServiceEtablissementBase>(faux);

  TRef<IErreur> mere;
  const TRef<IOptionsVerification> options = CreerOptionsVerification(0x4D);
  TVerificateurTableMrv::VerifierTable<TVerificateurEtablissementBase>(*ecole.FBase, *options,
                                                                       mere);

  const std::string rapport = Messages(mere);
  // Comparing with the whole list works because the promoted case has a single establishment. In
  // the other cases no call at all is accepted.
  EXPECT_EQ(faux->FPromus, cas.Promu ? etablissements : std::vector<uint32_t>{});
  if (cas.Promu) EXPECT_EQ(table.Donnees(etablissements[0]).Rang, Et_Principal);
  // The condition on Promu skips the loop for the promoted case, whose rank is meant to differ
  // from the one it was created with.
  for (size_t rang = 0; rang < etablissements.size() && !cas.Promu; ++rang)
    EXPECT_EQ(table.Donnees(etablissements[rang]).Rang, cas.Rangs[rang]);
  // Tests both directions: the message must be there when the case says so and absent when a
  // principal exists.
  EXPECT_EQ(rapport.find("Aucun établissement principal") != std::string::npos, cas.Constat);
  if (cas.Promu)
    EXPECT_THAT(rapport,
                HasSubstr("Promotion de l'établissement secondaire en établissement principal"));
}

// The ranks {secondary, principal} pass silently, while a lone secondary is both reported and
// promoted.
INSTANTIATE_TEST_SUITE_P(
    Cas, EtablissementsPrincipaux,
    testing::Values(
        TCasEtablissements{"ALoneSecondaryIsPromoted", {Et_Secondaire}, true, true},
        TCasEtablissements{"APrincipalPasses", {Et_Secondaire, Et_Principal}, false, false},
        // Nothing can be chosen, and the pass still ends.
        TCasEtablissements{"TwoSecondariesAreLeft", {Et_Secondaire, Et_Secondaire}, false, true}),
    [](const testing::TestParamInfo<TCasEtablissements>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
