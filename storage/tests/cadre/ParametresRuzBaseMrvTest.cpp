#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/erreurs/ExceptionLectureFichier.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/parametres/MethodesString.h"
#include "foundation/parametres/Parametre.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/stockage/CommandeModificationParametreBase.h"
#include "foundation/stockage/EnregistrementStockage.h"
#include "foundation/stockage/RuzDonneeParametresBase.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/parametres/ParametresCPArchivage.h"
#include "schooldata/parametres/ParametresLibelle.h"
#include "schooldata/stockage/ListeRuzParametresMrv.h"
#include "schooldata/stockage/RuzFichierParametresMorvex.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TListeFormatsVide;

// A school base and its stored image prepared for a base of AVersion.
struct TBaseParametresMrvEssai {
  TBaseParametresMrvEssai(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
    Base->ReinitialiserParametres();
    Ruz = CreerPossede<TRuzBaseMrv>(*Base, 0, Creer<TListeFormatsVide>(), TypeVersion{24, 0, 5, 0},
                                    std::vector<TInstanciateurTable>{});
    Ruz->SetProduitLu(AProduit);
    Ruz->InstancierPourVersion(AVersion, true);
  }
  ~TBaseParametresMrvEssai() { Ruz.reset(); }

  template <class B>
  B& Bloc() {
    for (const auto& bloc : Base->Parametres())
      if (auto* b = dynamic_cast<B*>(bloc.get())) return *b;
    throw Exception("bloc absent");
  }
  std::string Ecrire() {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    Ruz->EcrireParametres(formateur);
    return std::string(flux.Octets());
  }
  void Lire(const std::string& AOctets) {
    TMemoryStream flux(AOctets);
    TBinaryFormatter formateur(flux);
    Ruz->LireParametres(formateur);
  }
  // The bytes of the records of the given stored names, in order.
  std::string EcrireRecords(const std::vector<std::string_view>& ANoms) {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    for (TRuzParametresBase* record : Ruz->RuzParametres())
      if (std::find(ANoms.begin(), ANoms.end(), record->GetNom()) != ANoms.end())
        record->Ecrire(formateur);
    return std::string(flux.Octets());
  }

  std::unique_ptr<TBaseXiMrv> Base = CreerBaseXi<TBaseXiMrv>();
  std::unique_ptr<TRuzBaseMrv> Ruz;
};

// The stored names in the order they stand in a parameter block: every
// record starts with its name, so the names are found by their length prefix.
std::vector<std::string> NomsDansBloc(const std::string& AOctets) {
  std::vector<std::string> noms;
  size_t debut = 0;
  for (const TDescriptionRuzParametresMrv& description : kRuzParametresMrv) {
    const std::string entete = std::string(Vue(Chaine(description.Nom)));
    const size_t position = AOctets.find(entete, debut);
    if (position == std::string::npos) continue;
    noms.emplace_back(description.Nom);
    debut = position + entete.size();
  }
  return noms;
}

std::vector<std::string> NomsSans(std::initializer_list<std::string_view> AExclus) {
  std::vector<std::string> noms;
  for (const TDescriptionRuzParametresMrv& description : kRuzParametresMrv)
    if (std::find(AExclus.begin(), AExclus.end(), description.Nom) == AExclus.end())
      noms.emplace_back(description.Nom);
  return noms;
}

std::string MessageLecture(TBaseParametresMrvEssai& ABase, const std::string& AOctets) {
  try {
    ABase.Lire(AOctets);
  } catch (const Exception& e) {
    return e.what();
  }
  return {};
}

class ParametresRuzBaseMrv : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnregistrerStockage();
    EnregistrerParametres();
    EnregistrerRuzFichierParametresMorvex();
  }
};

TEST_F(ParametresRuzBaseMrv, TheRecordsStandInTheirFixedOrderUnderTheirNames) {
  TBaseParametresMrvEssai base(TypeVersion{24, 0, 5, 0});
  const std::vector<std::string> attendus = {
      "PROP",    "GRL",         "ANNEE", "LIBL", "PCF", "MON", "PTA",  "PRMARCHV", "PRMARCHVMONO",
      "PRMSAUV", "PRMSAUVMONO", "PID",   "CTCT", "IMP", "SIT", "CALC", "PGEP",     "PRV",
      "RESS",    "STAT",        "ABS",   "CVL",  "BRE", "EXP", "DEP",  "RENCONTRE"};
  std::vector<std::string> noms;
  for (TRuzParametresBase* record : base.Ruz->RuzParametres()) {
    noms.push_back(record->GetNom());
    EXPECT_NE(record->GetParametres(), nullptr) << record->GetNom();
  }
  EXPECT_EQ(noms, attendus);
  const std::string image = base.Ecrire();
  EXPECT_EQ(image.substr(0, 8), std::string(Vue(Chaine("PROP"))));
  EXPECT_EQ(NomsDansBloc(image), attendus);
}

TEST_F(ParametresRuzBaseMrv, TheWeekLabelsRecordIsItsNameThenItsTwoLabels) {
  TBaseParametresMrvEssai base(TypeVersion{24, 0, 5, 0});
  base.Bloc<TParametresLibelle>().SetLibelleSemaineA("Sa");
  EXPECT_EQ(base.EcrireRecords({"LIBL"}),
            std::string(Vue(Chaine("LIBL") + Chaine("Sa") + Chaine("Q2"))));
}

TEST_F(ParametresRuzBaseMrv, RecordsOfVersion24AreReadOnlyFromBasesAfter24) {
  const struct {
    TypeVersion version;
    bool depuis24;
  } cas[] = {
      {{23, 9, 9, 9}, false}, {{24}, false},          {{24, 0}, true},
      {{24, 0, 0, 0}, true},  {{24, 0, 5, 14}, true}, {{11, 0, 0, 0}, false},
  };
  for (const auto& c : cas) {
    TBaseParametresMrvEssai source(TypeVersion{24, 0, 5, 0});
    source.Bloc<TParametresLibelle>().SetLibelleSemaineA("lue");
    source.Bloc<TParametresArchivage>().InitialiserValeursParDefaut();
    const std::vector<std::string> presents =
        c.depuis24
            ? NomsSans({})
            : NomsSans({"PRMARCHV", "PRMARCHVMONO", "PRMSAUV", "PRMSAUVMONO", "DEP", "RENCONTRE"});
    std::vector<std::string_view> vues(presents.begin(), presents.end());
    const std::string image = source.EcrireRecords(vues);

    TBaseParametresMrvEssai cible(c.version);
    EXPECT_EQ(MessageLecture(cible, image), "") << c.version.EnChaine();
    EXPECT_EQ(cible.Bloc<TParametresLibelle>().GetLibelleSemaineA(), "lue") << c.version.EnChaine();
    // Written back, the base holds all 26.
    EXPECT_EQ(NomsDansBloc(cible.Ecrire()).size(), 26u) << c.version.EnChaine();
  }
}

TEST_F(ParametresRuzBaseMrv, OldYearNameIsReadOnlyFromOldBasesOfThisProduct) {
  const struct {
    TypeVersion version;
    uint8_t produit;
    const char* message;
  } cas[] = {
      {{11, 5, 0, 0}, PQS_CALVANE, ""},
      {{12, 0, 0, 0},
       PQS_CALVANE,
       "Erreur lors de la lecture des paramètres de la base: Nom de paramètres de base "
       "incorrect (décalage ?)"},
      {{16, 0, 0, 0},
       PQS_ZAV,
       "Erreur lors de la lecture des paramètres de la base: Nom de paramètres de base "
       "incorrect (décalage ?)"},
  };
  for (const auto& c : cas) {
    TBaseParametresMrvEssai source(TypeVersion{24, 0, 5, 0});
    std::string image =
        source.EcrireRecords(std::vector<std::string_view>{"PROP", "GRL", "ANNEE", "LIBL"});
    const std::string annee(Vue(Chaine("ANNEE")));
    image.replace(image.find(annee), annee.size(), std::string(Vue(Chaine("TPS"))));
    // The rest of the records of an old base.
    std::vector<std::string> reste =
        NomsSans({"PROP", "GRL", "ANNEE", "LIBL", "PRMARCHV", "PRMARCHVMONO", "PRMSAUV",
                  "PRMSAUVMONO", "DEP", "RENCONTRE"});
    image += source.EcrireRecords(std::vector<std::string_view>(reste.begin(), reste.end()));
    TBaseParametresMrvEssai cible(c.version, c.produit);
    EXPECT_EQ(MessageLecture(cible, image), c.message) << c.version.EnChaine();
  }
}

TEST_F(ParametresRuzBaseMrv, ALaterBaseIsRefusedBeforeAnyRecordIsRead) {
  const struct {
    TypeVersion base;
    TypeVersion programme;
    bool articlesSupprimes;
    bool refusee;
    bool memeMajeure;
  } cas[] = {
      {{24, 1, 0, 0}, {24, 0, 0, 0}, false, true, false},
      {{24, 1, 0, 0}, {24, 0, 0, 0}, true, true, false},
      {{24, 0, 7, 0}, {24, 0, 5, 0}, false, true, true},
      {{24, 0, 7, 0}, {24, 0, 5, 0}, true, false, false},
      {{24, 0, 5, 9}, {24, 0, 5, 0}, false, false, false},
      {{23, 9, 0, 0}, {24, 0, 5, 0}, false, false, false},
  };
  for (const auto& c : cas) {
    const std::string contexte = c.base.EnChaine() + " / " + c.programme.EnChaine();
    try {
      TRuzFichierParametresMorvex::VerifierVersion(c.base, c.programme, c.articlesSupprimes,
                                                   "https://support");
      EXPECT_FALSE(c.refusee) << contexte;
    } catch (const EExceptionAbandonLectureVersionUlterieure& e) {
      EXPECT_TRUE(c.refusee) << contexte;
      EXPECT_EQ(e.VersionFichier(), c.base) << contexte;
      EXPECT_EQ(e.MemeVersionMajeure(), c.memeMajeure) << contexte;
      EXPECT_EQ(e.SiteWeb(), "https://support");
    }
  }
  // Through the base: an empty parameter block is not even looked at.
  TBaseParametresMrvEssai base(TypeVersion{24, 1, 0, 0});
  EXPECT_THROW(base.Lire(""), EExceptionAbandonLectureVersionUlterieure);
}

TEST_F(ParametresRuzBaseMrv, AParameterChangeTravelsAsMPAndIsReplayedOnItsBlock) {
  TBaseParametresMrvEssai base(TypeVersion{24, 0, 5, 0});
  auto* donnee = dynamic_cast<TRuzDonneeParametresBase*>(
      base.Ruz->GetRuzDonneeParNom(TRuzDonneeParametresBase::kNom));
  ASSERT_NE(donnee, nullptr);

  TCommandeModificationParametreBase commande(
      donnee, "LIBL", 0,
      {TRef<ICustomParametre>(CreerParametreString("rejoue", "ALibelleSemaineA"))});
  TMemoryStream flux;
  TFormateurCommandes formateur(flux);
  formateur.SetContexte(TRef<IContexteSerialisation>(base.Ruz.get()));
  formateur.EcrireInstance(&commande, TFSTout::Format());
  const std::string octets(flux.Octets());
  EXPECT_EQ(octets.substr(0, 6), std::string(Vue(Chaine("MP"))));
  EXPECT_NE(octets.find(std::string(Vue(Chaine("PARAMBASE") + Chaine("LIBL") + Entier(0) +
                                        Entier(1) + Chaine("ALibelleSemaineA")))),
            std::string::npos);

  flux.SetPosition(0);
  std::unique_ptr<TCommandeModification> lue =
      formateur.LireInstance<TCommandeModification>(TFSTout::Format());
  ASSERT_NE(lue, nullptr);
  ASSERT_EQ(lue->GetRuzDonnee(), donnee);
  TRef<IErreur> erreur;
  donnee->TraiterCommande(*lue, erreur);
  EXPECT_EQ(base.Bloc<TParametresLibelle>().GetLibelleSemaineA(), "rejoue");
}

TEST_F(ParametresRuzBaseMrv, AChangeOfAnUnknownRecordOrSetterChangesNothing) {
  TBaseParametresMrvEssai base(TypeVersion{24, 0, 5, 0});
  auto* donnee = dynamic_cast<TRuzDonneeParametresBase*>(
      base.Ruz->GetRuzDonneeParNom(TRuzDonneeParametresBase::kNom));
  ASSERT_NE(donnee, nullptr);
  const std::string avant = base.Ecrire();
  const struct {
    const char* nom;
    int32_t indice;
  } cas[] = {{"INCONNU", 0}, {"libl", 0}, {"LIBL", 99}};
  for (const auto& c : cas) {
    TCommandeModificationParametreBase commande(
        donnee, c.nom, c.indice,
        {TRef<ICustomParametre>(CreerParametreString("x", "ALibelleSemaineA"))});
    TRef<IErreur> erreur;
    EXPECT_NO_THROW(donnee->TraiterCommande(commande, erreur)) << c.nom;
    EXPECT_FALSE(erreur) << c.nom;
    EXPECT_EQ(base.Ecrire(), avant) << c.nom;
  }
  TCommandeModification autre(donnee);
  TRef<IErreur> erreur;
  EXPECT_THROW(donnee->TraiterCommande(autre, erreur), EInvalidCast);
}

}  // namespace
}  // namespace calvane
