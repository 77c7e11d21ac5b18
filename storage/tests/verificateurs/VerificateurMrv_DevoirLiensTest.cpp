/*
 * Runs the check of an assessment's service links on a small school: one group service, two part
 * services below it, and one assessment already linked to the first part. The link service is a
 * double that writes to the same relation table the test reads back, throws, or is left
 * unregistered. One parameterised body serves four cases and derives the expected rows, calls and
 * report text from the case's fields.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/tables/notation/ServiceRelationDevoirService.h"
#include "storage/tests/verificateurs/DevoirsVerifiesEssai.h"
#include "storage/verificateurs/VerificateurMrv_Devoir.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

// The parameter arrives as a parenthesised pair, so placing it after the second macro's name calls
// that macro. For example (uint32_t, ADevoir) becomes ::calvane::TTypeDeclare<uint32_t>, which
// drops the name and leaves an unnamed parameter.
#define CALVANE_ESSAI_TYPE_PARAMETRE(donnee, parametre) CALVANE_ESSAI_TYPE_PARAMETRE_I parametre
#define CALVANE_ESSAI_TYPE_PARAMETRE_I(type, nom) ::calvane::TTypeDeclare<type>
// Turns one method description into an override that throws with the method's name, so an
// unplanned call is reported instead of passing with a default result.
#define CALVANE_ESSAI_REFUSER(Resultat, Nom, ...)                                         \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_ESSAI_TYPE_PARAMETRE, _, __VA_ARGS__)) override { \
    throw std::logic_error("appel inattendu : " #Nom);                                    \
  }

// The interface's method-list macro applies the throwing body to its entries, so the double below
// has to write just the method the check calls. The helper macros are undefined straight after,
// which keeps their names free for other uses.
struct TServiceRelationDevoirServiceRefus : public virtual IServiceRelationDevoirService {
  CALVANE_METHODES_IServiceRelationDevoirService(CALVANE_ESSAI_REFUSER)
};

#undef CALVANE_ESSAI_REFUSER
#undef CALVANE_ESSAI_TYPE_PARAMETRE_I
#undef CALVANE_ESSAI_TYPE_PARAMETRE

// Links assessments in their table, or refuses when asked to.
class TServiceLiensDevoirEssai final : public TObjetInterfacable,
                                       public TServiceRelationDevoirServiceRefus {
  CALVANE_CLASSE(TServiceLiensDevoirEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationDevoirService)

 public:
  explicit TServiceLiensDevoirEssai(TXiRelationDevoirService& ALiens) : FLiens(ALiens) {}
  void AffecterDevoirAuService(uint32_t ADevoir, uint32_t AService, uint32_t APrincipale,
                               uint32_t ASecondaire, uint32_t& ANumeroCree) override {
    // Recorded before the possible throw, so a refused request still shows up in FAffectes.
    FAffectes.push_back(AService);
    EXPECT_EQ(ASecondaire, 0u);
    if (FRefuser) throw std::runtime_error("refus");
    TypeRelationDevoirService lien = FLiens.NouvelArticle();
    lien.NumeroDevoir = ADevoir;
    lien.NumeroService = AService;
    lien.NumeroPeriodeNotationPrincipale = APrincipale;
    // Naming TCustomXi explicitly runs that class's own Creer, whatever the derived table may
    // declare under the same name. The new row's number goes back through the reference parameter.
    ANumeroCree = FLiens.TCustomXi::Creer(&lien);
  }
  std::vector<uint32_t> FAffectes;
  bool FRefuser = false;

 private:
  // Held by reference: the table belongs to the school and must outlive this double.
  TXiRelationDevoirService& FLiens;
};

struct TCasLiensDevoir {
  const char* Nom;
  bool DeGroupe;  // the assessment is the group service's, else the first part's
  bool Refuser;   // the link service refuses
  // The double is built but not registered, so the check finds no link service to call.
  bool SansService;
  const char* Constat;     // null: nothing found
  const char* Correction;  // the correction's report
};

using LiensDeDevoir = essai::TDevoirsVerifiesEssai<TCasLiensDevoir>;

// The group service has two parts and the first is already linked, so exactly one link, to
// parts[1], is missing when the assessment sits on the group service. When it sits on parts[0]
// instead, nothing is missing.
TEST_P(LiensDeDevoir, AnAssessmentIsLinkedToEachServiceBelowItsGroupService) {
  const TCasLiensDevoir& cas = GetParam();
  ASSERT_NE(FClasseAutre, 0u);
  const uint32_t groupe =
      Rangee<TXiGroupe>([](TypeGroupe& ALigne) { ALigne.NomCALVANE = "Latin"; });
  ASSERT_NE(groupe, 0u);
  const uint32_t deGroupe = Rangee<TXiService>([&](TypeService& ALigne) {
    ALigne.GenreService = GS_Matiere;
    ALigne.NumeroMatiere = Premier<TXiMatiere>();
    ALigne.NumeroProfesseur = Premier<TXiProfesseur>();
    ALigne.NumeroGroupe = groupe;
    // The group service names itself as its parent. This relies on Ident being filled in before
    // the lambda runs.
    ALigne.IdentServicePere = ALigne.Ident;
  });
  // Parts point to their parent by Ident, not by row number, so the Ident is read back from the
  // stored row.
  const uint32_t identGroupe = FEcole.Table<TXiService>().Donnees(deGroupe).Ident;
  std::vector<uint32_t> parties;
  for (uint32_t classe : {FClasse, FClasseAutre})
    parties.push_back(Rangee<TXiService>([&](TypeService& ALigne) {
      ALigne.GenreService = GS_Matiere;
      ALigne.NumeroMatiere = Premier<TXiMatiere>();
      ALigne.NumeroProfesseur = Premier<TXiProfesseur>();
      ALigne.NumeroClasse = classe;
      ALigne.NumeroGroupe = groupe;
      ALigne.IdentServicePere = identGroupe;
    }));
  const uint32_t devoir = Rangee<TXiDevoir>([&](TypeDevoir& ALigne) {
    ALigne.NumeroService = cas.DeGroupe ? deGroupe : parties[0];
    ALigne.DateDevoir = EncoderDate(2026, 1, 12);
  });
  // This existing link is what makes the reports say 1 missing and not 2, and it must survive the
  // check.
  Rangee<TXiRelationDevoirService>([&](TypeRelationDevoirService& ALigne) {
    ALigne.NumeroDevoir = devoir;
    ALigne.NumeroService = parties[0];
  });
  const TRef<TServiceLiensDevoirEssai> liens =
      Creer<TServiceLiensDevoirEssai>(FEcole.Table<TXiRelationDevoirService>());
  liens->FRefuser = cas.Refuser;
  if (!cas.SansService) FServices.Ajouter<IServiceRelationDevoirService>(liens);

  TRef<IErreur> mere;
  TVerificateurDevoir::VerifierRelationDevoirServiceDeDevoir(*FEcole.FBase, mere);

  auto& table = FEcole.Table<TXiRelationDevoirService>();
  // A new row is expected when something is found, the service is there and it accepts. Of the
  // four cases that holds for the first alone.
  const bool cree = cas.Constat && !cas.Refuser && !cas.SansService;
  EXPECT_EQ(table.ChercherRelation(devoir, parties[1]) != 0, cree);
  EXPECT_NE(table.ChercherRelation(devoir, parties[0]), 0u);
  // The group service itself must not receive a link, even when the assessment belongs to it.
  EXPECT_EQ(table.ChercherRelation(devoir, deGroupe), 0u);
  // A refusal leaves no row but still one recorded request for parts[1]. With no registered
  // service the list stays empty.
  EXPECT_EQ(liens->FAffectes, cas.Constat && !cas.SansService ? std::vector<uint32_t>{parties[1]}
                                                              : std::vector<uint32_t>{});
  // Leaving here also keeps the null Constat and Correction of the passing case out of the string
  // building below.
  if (!cas.Constat) {
    EXPECT_EQ(Messages(mere), "");
    return;
  }
  EXPECT_THAT(Messages(mere), HasSubstr(">TXiDevoir>" + std::to_string(devoir) + "> " +
                                        cas.Constat + "\r\n" + cas.Correction));
}

// Nom becomes the suffix of the test's name, so it must be unique and made of characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Cas, LiensDeDevoir,
    testing::Values(
        TCasLiensDevoir{"AMissingPartLinkIsMade", true, false, false,
                        "1 RelationsDevoirService manquantes",
                        "1 RelationDevoirService créée(s). "},
        TCasLiensDevoir{"ARefusalIsCounted", true, true, false,
                        "1 RelationsDevoirService manquantes",
                        "1 RelationDevoirService non créées."},
        TCasLiensDevoir{"WithoutTheLinkServiceItIsSaid", true, false, true,
                        "1 RelationsDevoirService manquantes",
                        "Correction impossible : service IServiceRelationDevoirService absent"},
        TCasLiensDevoir{"APartServicesOwnLinkPasses", false, false, false, nullptr, nullptr}),
    [](const testing::TestParamInfo<TCasLiensDevoir>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
