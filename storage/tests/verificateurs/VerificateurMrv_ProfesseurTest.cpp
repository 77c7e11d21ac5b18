/*
 * Runs the teacher verifier on a small school whose teachers' service is replaced by a recording
 * invoker. A correction sent to the service passes through the proxy to that invoker, which notes
 * the method and calls the test's Reponse. The invoker changes no row itself, so a test that wants
 * the repair to succeed writes the mended row from Reponse. The tests then compare the report, the
 * exact list of calls and the rows. The fixture connects the proxy before a run and disconnects it
 * before its members are destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurProfesseurGEP.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_Professeur.h"

namespace calvane {
namespace {

using namespace std::string_literals;

using essai::Messages;
using testing::HasSubstr;
using testing::Not;

// The teachers' service as the wire carries it: each call is noted by its
// method name with its parameter bytes, and handed to Reponse.
class TInvocateurProfesseursEssai : public TObjetInterfacable, public virtual IInvocateurService {
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  TOctets InvoquerService(const TGUID&, int32_t AMethode, TOctets AParametres, bool,
                          uint32_t) override {
    // Description is dereferenced here, so it must be set before the first call; the fixture does
    // so in its constructor.
    const std::string nom = Description->GetInfoMethodeDIndice(AMethode)->FNom;
    // The bytes go into a string so that the tests can search them with find; zero bytes are kept.
    const std::string octets(AParametres.begin(), AParametres.end());
    Appels.push_back(nom);
    // Calling an empty std::function throws, and several tests set no Reponse.
    if (Reponse) Reponse(nom, octets);
    // The row passed by reference (between the number and the flag) comes
    // back as it went.
    if (nom != "ModifierSurModele") return {};
    // The first four bytes and the last one are cut off, so 30 bytes of parameters give back the
    // 25 from offset 4 to 28. The parameters must therefore hold at least five bytes.
    return TOctets(AParametres.begin() + 4, AParametres.end() - 1);
  }
  uint32_t TypeDeClient() override { return 10; }
  uint32_t GetAutorisationsSupplementaires() override { return 0; }
  void SetAutorisationsSupplementaires(uint32_t) override {}
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return nullptr; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes>) override {}

  TRef<IInfoServiceInvocable> Description;
  // Calls are kept in order and with repeats. The tests compare the whole vector, so one call too
  // many fails as surely as a missing one.
  std::vector<std::string> Appels;
  // It receives the method name and the raw parameter bytes, and may write to the school while the
  // verifier is still running.
  std::function<void(const std::string&, const std::string&)> Reponse;
};

// The members are built in the order they are declared, before the constructor body, which can
// therefore connect them to one another.
class VerificateurProfesseurs : public testing::Test {
 protected:
  VerificateurProfesseurs() {
    EnregistrerServiceProfesseur();
    FProxy->SetInvocateur(TRef<IInvocateurService>(FInvocateur));
    // The description comes from the same proxy that makes the calls, so a method index is turned
    // into a name by the matching table.
    FInvocateur->Description = FProxy->GetInfoServiceInvocable();
    FServices.AjouterProxy(TRef<IProxyServiceInvocable>(FProxy));
    // The base is given the address of FServices, a member of the fixture, so the destructor has
    // to take it back.
    TSetupBaseXi::SetServices(*FEcole.FBase, &FServices);
    // The tests use the first two entries, so the generated school must hold at least two
    // teachers.
    for (uint32_t numero : Professeurs().ListeNumeros()) FProfesseurs.push_back(numero);
  }
  // FServices is destroyed before FEcole, being declared after it. Detaching it here keeps the
  // base from holding the address of a dead list while it is itself being destroyed.
  ~VerificateurProfesseurs() override {
    TSetupBaseXi::SetServices(*FEcole.FBase, nullptr);
    FProxy->SetInvocateur({});
  }
  TXiProfesseur& Professeurs() { return FEcole.Table<TXiProfesseur>(); }
  // The row is copied, altered and written back through TCustomXi, so a test can store a value
  // that the verifier is expected to reject. Reponse uses the same path to play the service's
  // part.
  template <class F>
  void Changer(uint32_t AProfesseur, F AChangement) {
    TypeProfesseur ligne = Professeurs().Donnees(AProfesseur);
    AChangement(ligne);
    Professeurs().TCustomXi::Modifier(AProfesseur, &ligne);
  }
  void Nommer(uint32_t AProfesseur, const std::string& ANom, const std::string& APrenom) {
    Changer(AProfesseur, [&](TypeProfesseur& A) {
      A.Nom = ANom;
      A.Prenom = APrenom;
    });
  }
  // The identifier is set before ARemplir runs, so the callback need only fill the fields that
  // matter to its test. The result is the number given by the table.
  template <class X, class F>
  uint32_t Rangee(F ARemplir) {
    auto& table = FEcole.Table<X>();
    auto article = table.NouvelArticle();
    article.Ident = FEcole.NouvelIdentBrut();
    ARemplir(article);
    return table.TCustomXi::Creer(&article);
  }
  uint32_t Etablissement() {
    return Rangee<TXiEtablissementBase>([](TypeEtablissementBase& A) { A.Rang = Et_Secondaire; });
  }
  // A mirror teacher of the establishment linked to the teacher.
  uint32_t Lier(uint32_t AProfesseur, uint32_t AEtablissement, const std::string& AIndividu) {
    // The mirror row comes first because the relation needs its number. The number finally
    // returned is that of the relation, not of the mirror.
    const uint32_t miroir = Rangee<TXiProfesseurGEP>([&](TypeProfesseurGEP& A) {
      A.NumeroEtablissementBase = AEtablissement;
      A.NumeroIndividu = AIndividu;
    });
    return Rangee<TXiRelationProfesseurProfesseurGEP>([&](TypeRelationProfesseurProfesseurGEP& A) {
      A.NumeroProfesseur = AProfesseur;
      A.NumeroProfesseurGEP = miroir;
    });
  }
  // The list of single checks is empty, yet the run still finds the different faults planted
  // below. The error root is new at each call, so the text returned belongs to this run alone.
  std::string VerifierTout() {
    TRef<IErreur> mere;
    TVerificateurTableMrv::CorrigerUnitaire<TVerificateurProfesseur>(
        *FEcole.FBase, std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);
    return Messages(mere);
  }

  essai::TEcoleVerifieeEssai FEcole{2, 2};
  TRef<TProxyGeneriqueServiceInvocable> FProxy =
      TProxyGeneriqueServiceInvocable::De<IServiceProfesseur>(false, -1);
  TRef<TInvocateurProfesseursEssai> FInvocateur = Creer<TInvocateurProfesseursEssai>();
  TListeProxiesServicesInvocables FServices;
  std::vector<uint32_t> FProfesseurs;
};

TEST_F(VerificateurProfesseurs, TheGeneratedTeachersPass) {
  // The other tests rest on this: the generated teachers cause no finding, so what they see comes
  // from the fault they plant.
  EXPECT_EQ(VerifierTout(), "");
  EXPECT_TRUE(FInvocateur->Appels.empty());
}

TEST_F(VerificateurProfesseurs, ALeadingBlankWithAFreeKeyIsTrimmed) {
  Nommer(FProfesseurs[0], " DURAND", "Marie");
  FInvocateur->Reponse = [&](const std::string& ANom, const std::string& AOctets) {
    // The name travels as a four-byte length, low byte first, then its text. " DURAND" would carry
    // the length 7, so the 6 matches only the trimmed name. The s suffix keeps the zero bytes, at
    // which a plain literal would be cut.
    if (ANom == "ModifierSurModele" && AOctets.find("\x06\0\0\0DURAND"s) != std::string::npos)
      Nommer(FProfesseurs[0], "DURAND", "Marie");
  };
  const std::string rapport = VerifierTout();
  const std::string numero = std::to_string(FProfesseurs[0]);
  EXPECT_THAT(rapport, HasSubstr("> Le nom ou prénom du professeur numéro " + numero +
                                 " contient des espaces\r\nCorrection nom et prénom du "
                                 "professeur numéro " +
                                 numero + "¤"));
  EXPECT_EQ(Professeurs().Donnees(FProfesseurs[0]).Nom, "DURAND");
  // A single call shows that the verifier was satisfied once Reponse had written the trimmed name.
  EXPECT_EQ(FInvocateur->Appels, std::vector<std::string>{"ModifierSurModele"});
}

TEST_F(VerificateurProfesseurs, ATakenKeyGetsTheSuffixOnBothFieldsAndAFailedRepairDeletes) {
  // The second teacher takes the key first; trimming the first teacher's "DURAND " would then give
  // two teachers the same name and first name.
  Nommer(FProfesseurs[1], "DURAND", "Marie");
  Nommer(FProfesseurs[0], "DURAND ", "Marie");
  std::vector<std::string> modeles;
  // Reponse only stores the bytes and leaves the row faulty, which is what leads to the deletion
  // checked below.
  FInvocateur->Reponse = [&](const std::string& ANom, const std::string& AOctets) {
    if (ANom == "ModifierSurModele") modeles.push_back(AOctets);
  };
  const std::string rapport = VerifierTout();
  const std::string numero = std::to_string(FProfesseurs[0]);
  EXPECT_THAT(rapport, HasSubstr("> Le professeur numéro " + numero + " existe déjà sans espace"));
  ASSERT_EQ(modeles.size(), 1u);
  // The lengths count the suffix: "DURAND_1" has 8 characters and "Marie_1" has 7.
  EXPECT_NE(modeles[0].find("\x08\0\0\0DURAND_1"s), std::string::npos);
  EXPECT_NE(modeles[0].find("\x07\0\0\0Marie_1"s), std::string::npos);
  // The service here writes nothing: the second correction deletes.
  EXPECT_EQ(FInvocateur->Appels, (std::vector<std::string>{"ModifierSurModele", "Supprimer"}));
  EXPECT_THAT(rapport, HasSubstr("Suppression du Professeur numéro " + numero));
}

TEST_F(VerificateurProfesseurs, AnUnknownIndividualNumberIsEmptied) {
  const uint32_t etablissement = Etablissement();
  // "X42" is in no mirror row, while "Y7" is given one below. The second teacher is thus the
  // control that must not be named in the report.
  Changer(FProfesseurs[0], [](TypeProfesseur& A) { A.NumeroIndividu = "X42"; });
  Changer(FProfesseurs[1], [](TypeProfesseur& A) { A.NumeroIndividu = "Y7"; });
  Rangee<TXiProfesseurGEP>([&](TypeProfesseurGEP& A) {
    A.NumeroEtablissementBase = etablissement;
    A.NumeroIndividu = "Y7";
  });
  FInvocateur->Reponse = [&](const std::string& ANom, const std::string&) {
    if (ANom == "ModifierSurModele")
      Changer(FProfesseurs[0], [](TypeProfesseur& A) { A.NumeroIndividu.clear(); });
  };
  const std::string rapport = VerifierTout();
  const std::string numero = std::to_string(FProfesseurs[0]);
  EXPECT_THAT(rapport, HasSubstr("NumeroIndividu non vide et non connu dans la table des "
                                 "professeurs STS numéro " +
                                 numero + "\r\nCorrection NumeroIndividu pour  numéro " + numero));
  EXPECT_THAT(rapport, Not(HasSubstr("numéro " + std::to_string(FProfesseurs[1]))));
  EXPECT_EQ(FInvocateur->Appels, std::vector<std::string>{"ModifierSurModele"});
}

// The historical row repeats both the name and the first name of a current teacher. The finding is
// written, but no call goes to the service.
TEST_F(VerificateurProfesseurs, AHistoricalHomonymIsReportedOnly) {
  const TypeProfesseur& professeur = Professeurs().Donnees(FProfesseurs[0]);
  const std::string nom = professeur.Nom;
  const std::string prenom = professeur.Prenom;
  Rangee<TXiProfesseurHistorique>([&](TypeProfesseurHistorique& A) {
    A.Nom = nom;
    A.Prenom = prenom;
  });
  EXPECT_THAT(VerifierTout(),
              HasSubstr("> Erreur doublon sur le nom Professeur historique/Professeur¤"));
  EXPECT_TRUE(FInvocateur->Appels.empty());
}

TEST_F(VerificateurProfesseurs, TwoMirrorTeachersOfOneEstablishmentAreReported) {
  const uint32_t premier = Etablissement();
  const uint32_t second = Etablissement();
  // The first teacher has two mirrors in two establishments, which is allowed. The second has two
  // in the same one, and only that is a finding.
  Lier(FProfesseurs[0], premier, "A1");
  Lier(FProfesseurs[0], second, "A2");
  Lier(FProfesseurs[1], premier, "B1");
  Lier(FProfesseurs[1], premier, "B2");
  TRef<IErreur> mere;
  // This check is called by itself rather than through VerifierTout, so the report holds only what
  // it adds.
  TVerificateurProfesseur::VerifierDoublonsCorrespondanceProfesseurs(*FEcole.FBase, mere);
  const std::string rapport = Messages(mere);
  const std::string texte =
      " est en correspondance avec plusieurs professeurs STS pour un même "
      "établissement";
  EXPECT_THAT(rapport,
              HasSubstr("Le professeur numéro " + std::to_string(FProfesseurs[1]) + texte));
  EXPECT_THAT(rapport,
              Not(HasSubstr("Le professeur numéro " + std::to_string(FProfesseurs[0]) + texte)));
}

struct TCasReference {
  const char* Nom;
  // A pointer to member lets one test body break and mend any of the four reference fields.
  uint32_t TypeProfesseur::*Champ;
  const char* Appel;
};

// WithParamInterface adds the parameter to the existing fixture, so each case gets the same
// school, proxy and invoker.
class ReferencesProfesseur : public VerificateurProfesseurs,
                             public testing::WithParamInterface<TCasReference> {};

TEST_P(ReferencesProfesseur, ABrokenReferenceIsMendedThroughTheService) {
  const TCasReference& cas = GetParam();
  // The number must match no row of the referenced table, otherwise the reference would not be
  // broken.
  Changer(FProfesseurs[0], [&](TypeProfesseur& A) { A.*cas.Champ = 777777; });
  // The field is set to 0 whatever method was called; the name of the method is checked afterwards
  // against Appels.
  FInvocateur->Reponse = [&](const std::string&, const std::string&) {
    Changer(FProfesseurs[0], [&](TypeProfesseur& A) { A.*cas.Champ = 0; });
  };
  const std::string rapport = VerifierTout();
  EXPECT_EQ(FInvocateur->Appels, std::vector<std::string>{cas.Appel});
  EXPECT_THAT(rapport, HasSubstr("Modification article effectuée (Table TXiProfesseur "
                                 "ArticleNumero " +
                                 std::to_string(FProfesseurs[0]) + ")"));
}

// The three account fields go through the same service method, so their cases differ only in the
// field broken.
INSTANTIATE_TEST_SUITE_P(
    Cas, ReferencesProfesseur,
    testing::Values(TCasReference{"Contraintes", &TypeProfesseur::NumeroContraintes,
                                  "AffecterContraintesInitiales"},
                    TCasReference{"Compte", &TypeProfesseur::NumeroAuthentifiant,
                                  "AffecterAuthentifiantInitialDeGenre"},
                    TCasReference{"CompteENT", &TypeProfesseur::NumeroAuthentifiantENT,
                                  "AffecterAuthentifiantInitialDeGenre"},
                    TCasReference{"CompteDalvarin", &TypeProfesseur::NumeroAuthentifiantDalvarin,
                                  "AffecterAuthentifiantInitialDeGenre"}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// These two fields are mended without the service: the civility falls to 0 and the preferred
// subject to the row given by MatiereVide. The empty call list proves that no service call took
// part.
TEST_F(VerificateurProfesseurs, OtherBrokenReferencesGetTheirPredefinedRowOrNone) {
  Changer(FProfesseurs[0], [](TypeProfesseur& A) {
    A.NumeroCivilite = 777777;
    A.NumeroMatierePref = 777777;
  });
  VerifierTout();
  EXPECT_EQ(Professeurs().Donnees(FProfesseurs[0]).NumeroCivilite, 0u);
  EXPECT_EQ(Professeurs().Donnees(FProfesseurs[0]).NumeroMatierePref,
            FEcole.Table<TXiMatiere>().MatiereVide());
  EXPECT_TRUE(FInvocateur->Appels.empty());
}

}  // namespace
}  // namespace calvane
