/*
 * Tests how the subject verifier handles codes and labels with stray blanks, and how it reports a
 * subject matched twice within one establishment. Repairs go through IServiceMatiere, so one case
 * runs without that service, and another puts a recording invoker behind a generic proxy to see
 * the calls as they are serialized. The recorder changes nothing in the tables, which also forces
 * the path where a repair fails and the subject is deleted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/matieres/ServiceMatiere.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_Matiere.h"

namespace calvane {
namespace {

using namespace std::string_literals;

using essai::Messages;
using testing::HasSubstr;

// The subjects' service as the wire carries it: each call is noted by its
// method name with its parameter bytes, and changes nothing.
class TInvocateurMatieresEssai : public TObjetInterfacable, public virtual IInvocateurService {
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  // Turns the method index into a name through Description, which must therefore be set before the
  // first call. The parameter bytes are kept in a std::string, which can hold the zeros they
  // contain. The empty result tells the caller nothing was returned.
  TOctets InvoquerService(const TGUID&, int32_t AMethode, TOctets AParametres, bool,
                          uint32_t) override {
    Appels.push_back(Description->GetInfoMethodeDIndice(AMethode)->FNom);
    Parametres.emplace_back(AParametres.begin(), AParametres.end());
    return {};
  }
  uint32_t TypeDeClient() override { return 10; }
  uint32_t GetAutorisationsSupplementaires() override { return 0; }
  void SetAutorisationsSupplementaires(uint32_t) override {}
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return nullptr; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes>) override {}

  TRef<IInfoServiceInvocable> Description;
  std::vector<std::string> Appels;
  std::vector<std::string> Parametres;
};

class VerificateurMatieres : public testing::Test {
 protected:
  TXiMatiere& Matieres() { return FEcole.Table<TXiMatiere>(); }
  // Stores the code and label with their blanks as given and returns the subject's number.
  uint32_t Matiere(const std::string& ACode, const std::string& ALibelle) {
    TypeMatiere ligne = Matieres().NouvelArticle();
    ligne.Ident = FEcole.NouvelIdentBrut();
    ligne.Code = ACode;
    ligne.Libelle = ALibelle;
    return Matieres().TCustomXi::Creer(&ligne);
  }
  // Corrects the whole subject table and returns the report. The base has no subject service
  // unless the case sets one first.
  std::string VerifierTout() {
    TRef<IErreur> mere;
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurMatiere>(
        *FEcole.FBase, std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);
    return Messages(mere);
  }
  essai::TEcoleVerifieeEssai FEcole{2, 2};
};

// " HG" with "Histoire" trims to the pair the first subject already holds, so it is reported as
// existing. "PH" with "Philo " trims to a free pair, so it is only reported as containing blanks.
TEST_F(VerificateurMatieres, BlanksAreReportedByWhetherTheTrimmedKeyIsTaken) {
  Matiere("HG", "Histoire");
  const uint32_t prise = Matiere(" HG", "Histoire");
  const uint32_t libre = Matiere("PH", "Philo ");
  const std::string rapport = VerifierTout();
  // Without the subject service nothing is rewritten, and the report says why.
  const std::string absent = "\r\nCorrection impossible : service IServiceMatiere absent¤";
  EXPECT_THAT(rapport, HasSubstr("> La matiere numéro " + std::to_string(prise) +
                                 " existe déjà sans espace" + absent));
  EXPECT_THAT(rapport, HasSubstr("> Le code ou libellé de la matière " + std::to_string(libre) +
                                 " contient des espaces" + absent));
  // The blank is still there, since the repair could not be carried out.
  EXPECT_EQ(Matieres().Donnees(libre).Libelle, "Philo ");
}

// A rewrite that leaves the blanks (the service here writes nothing) is
// followed by the subject's deletion, every kind of blocking data forced.
TEST_F(VerificateurMatieres, ATakenKeyGetsTheSuffixOnBothFieldsAndAFailedRepairDeletes) {
  EnregistrerServiceMatiere();
  TRef<TProxyGeneriqueServiceInvocable> proxy =
      TProxyGeneriqueServiceInvocable::De<IServiceMatiere>(false, -1);
  TRef<TInvocateurMatieresEssai> invocateur = Creer<TInvocateurMatieresEssai>();
  proxy->SetInvocateur(TRef<IInvocateurService>(invocateur));
  // The recorder borrows the proxy's own description, so the names it notes match the indexes the
  // proxy sends.
  invocateur->Description = proxy->GetInfoServiceInvocable();
  TListeProxiesServicesInvocables services;
  services.AjouterProxy(TRef<IProxyServiceInvocable>(proxy));
  // The base is handed the address of a local list, so it is set back to null once the report is
  // taken, before the list goes out of scope.
  TSetupBaseXi::SetServices(*FEcole.FBase, &services);
  Matiere("HG", "Histoire");
  // "HG " trims to "HG", and "HG" with "Histoire" is taken. Both fields take the same suffix,
  // giving "HG_1" and "Histoire_1", although only the code had a blank.
  const uint32_t matiere = Matiere("HG ", "Histoire");
  const std::string rapport = VerifierTout();
  TSetupBaseXi::SetServices(*FEcole.FBase, nullptr);
  proxy->SetInvocateur({});

  const std::string numero = std::to_string(matiere);
  EXPECT_THAT(rapport, HasSubstr("> La matiere numéro " + numero +
                                 " existe déjà sans espace\r\nCorrection Code ou/et Libelle "
                                 "pour la matière numéro " +
                                 numero));
  EXPECT_THAT(rapport, HasSubstr("Suppression du Matiere numéro " + numero + "¤"));
  // The order shows the deletion coming after the rewrite that had no effect. The assertion is
  // fatal because the first parameters are read next.
  ASSERT_EQ(invocateur->Appels, (std::vector<std::string>{"ModifierCodeEtLibelle", "Supprimer"}));
  // A string travels as a four-byte length, low byte first, then its characters: 4 for "HG_1" and
  // 10, or 0A, for "Histoire_1". The s suffix keeps the zero bytes, at which a plain literal would
  // be cut short.
  EXPECT_NE(invocateur->Parametres[0].find("\x04\0\0\0HG_1"s), std::string::npos);
  EXPECT_NE(invocateur->Parametres[0].find("\x0A\0\0\0Histoire_1"s), std::string::npos);
}

TEST_F(VerificateurMatieres, TwoMirrorSubjectsOfOneEstablishmentAreReported) {
  const uint32_t matiere = Matiere("MA", "Maths");
  auto& etablissements = FEcole.Table<TXiEtablissementBase>();
  TypeEtablissementBase etablissement = etablissements.NouvelArticle();
  etablissement.Ident = FEcole.NouvelIdentBrut();
  etablissement.Rang = Et_Secondaire;
  const uint32_t numero = etablissements.TCustomXi::Creer(&etablissement);
  // Creates two mirror subjects, M0 and M1, with different codes but the same establishment, and
  // links both to the one subject. That shared establishment is what makes the pair a fault.
  for (int32_t rang = 0; rang < 2; ++rang) {
    TypeMatiereGEP miroir = FEcole.Table<TXiMatiereGEP>().NouvelArticle();
    miroir.Ident = FEcole.NouvelIdentBrut();
    miroir.Code = "M" + std::to_string(rang);
    miroir.Matricule = miroir.Code;
    miroir.NumeroEtablissementBase = numero;
    TypeRelationMatiereMatiereGEP lien =
        FEcole.Table<TXiRelationMatiereMatiereGEP>().NouvelArticle();
    lien.Ident = FEcole.NouvelIdentBrut();
    lien.NumeroMatiere = matiere;
    // The mirror is created while the link is being filled, because the link needs its number.
    lien.NumeroMatiereGEP = FEcole.Table<TXiMatiereGEP>().TCustomXi::Creer(&miroir);
    FEcole.Table<TXiRelationMatiereMatiereGEP>().TCustomXi::Creer(&lien);
  }
  TRef<IErreur> mere;
  TVerificateurMatiere::VerifierDoublonsCorrespondanceMatieres(*FEcole.FBase, mere);
  EXPECT_THAT(Messages(mere), HasSubstr("La matière numéro " + std::to_string(matiere) +
                                        " est en correspondance avec plusieurs matières STS "
                                        "pour un même établissement"));
}

}  // namespace
}  // namespace calvane
