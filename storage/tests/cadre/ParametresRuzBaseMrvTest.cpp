/*
 * Pins the byte layout of the parameter block of a school base, record by record, for the current
 * form and for the forms of older bases. Most tests build the expected bytes by hand, read them
 * into a base prepared for a given version and product, and check both the values that reach the
 * parameter blocks and that no byte is left unread. Many then write the record back and compare it
 * with the current form. Other tests cover the whole block: its order, the refusal of later bases,
 * the replay of a parameter change and the transport inside a base image.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "foundation/chiffrement/ChiffrementQuelm.h"
#include "foundation/erreurs/ExceptionLectureFichier.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/parametres/MethodesString.h"
#include "foundation/parametres/Parametre.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/basestockee/CommandeModificationParametreBase.h"
#include "foundation/basestockee/EnregistrementStockage.h"
#include "foundation/basestockee/RuzDonneeParametresBase.h"
#include "foundation/tests/OctetsEssai.h"
#include "platform/fichiers/InformationsVolume.h"
#include "platform/processus/Processus.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/grille/TableMrv_SequenceHoraire.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/parametres/ParametresBrevet.h"
#include "schooldata/parametres/ParametresCPArchivage.h"
#include "schooldata/parametres/ParametresCPSauvegarde.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ParametresContact.h"
#include "schooldata/parametres/ParametresGEP.h"
#include "schooldata/parametres/ParametresIdentite.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/parametres/ParametresLibelle.h"
#include "schooldata/parametres/ParametresMonoposte.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/parametres/ParametresPropriete.h"
#include "schooldata/parametres/ParametresRessources.h"
#include "schooldata/parametres/ParametresSite.h"
#include "schooldata/parametres/ParametresStatistiques.h"
#include "schooldata/parametres/ParametresTachesAuto.h"
#include "schooldata/parametresbase/ListeRuzParametresMrv.h"
#include "schooldata/parametresbase/RuzFichierParametresMorvex.h"
#include "schooldata/parametresbase/RuzParametresMrv_AbsenceEleve.h"
#include "schooldata/parametresbase/RuzParametresMrv_Configuration.h"
#include "shared/options/OptionsWrapperCommunProduits.h"
#include "storage/cadre/RuzDatabaseFormatter.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TListeFormatsVide;

// A school base and its stored image prepared for a base of AVersion.
struct TBaseParametresMrvEssai {
  TBaseParametresMrvEssai(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
    Base->ReinitialiserParametres();
    // The list of table makers is empty: these tests need the parameter records, not the stored
    // tables.
    Ruz = CreerPossede<TRuzBaseMrv>(*Base, 0, Creer<TListeFormatsVide>(), TypeVersion{24, 0, 5, 0},
                                    std::vector<TInstanciateurTable>{});
    Ruz->SetProduitLu(AProduit);
    Ruz->InstancierPourVersion(AVersion, true);
  }
  // Ruz was built on *Base, so it goes first. The member order below gives the same result, as
  // members are destroyed in reverse; keep Base declared before Ruz if this line is ever dropped.
  ~TBaseParametresMrvEssai() { Ruz.reset(); }

  // Finds a block by its C++ type and returns the first match. The reference belongs to Base and
  // must not outlive this object. An absent block throws, so a test stops there instead of going
  // on with a null pointer.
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
  // Reads a whole parameter block, version check included, and lets exceptions through.
  // MessageLecture turns them into text for the tests that want the message.
  void Lire(const std::string& AOctets) {
    TMemoryStream flux(AOctets);
    TBinaryFormatter formateur(flux);
    Ruz->LireParametres(formateur);
  }
  // The bytes of the records of the given stored names, in order.
  std::string EcrireRecords(const std::vector<std::string_view>& ANoms) {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    // The records come out in the order of the base, whatever the order of ANoms, and a name that
    // matches nothing is passed over silently.
    for (TRuzParametresBase* record : Ruz->RuzParametres())
      if (std::find(ANoms.begin(), ANoms.end(), record->GetNom()) != ANoms.end())
        record->Ecrire(formateur);
    return std::string(flux.Octets());
  }

  TRuzParametresBase& Record(std::string_view ANom) {
    for (TRuzParametresBase* record : Ruz->RuzParametres())
      if (record->GetNom() == ANom) return *record;
    throw Exception("record absent");
  }
  // Reads one record; answers the bytes it left unread.
  int64_t LireRecord(std::string_view ANom, const Octets& AOctets) {
    TMemoryStream flux(std::string(Vue(AOctets)));
    TBinaryFormatter formateur(flux);
    Record(ANom).Lire(formateur);
    return flux.Restant();
  }
  // Writing always gives the current form, whatever version the base was prepared for; the tests
  // of older forms use this to check the conversion.
  Octets EcrireRecord(std::string_view ANom) {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    Record(ANom).Ecrire(formateur);
    return Contenu(flux);
  }

  std::unique_ptr<TBaseXiMrv> Base = CreerBaseXi<TBaseXiMrv>();
  std::unique_ptr<TRuzBaseMrv> Ruz;
};

// The marker that closes groups of fields in many records. A reader that has drifted by even one
// byte finds something else here and stops.
const Octets KCanaryParametresEssai = {0xAB, 0xCD, 0xEF, 0xFF};
// Copies the eight bytes as the machine holds them. Dates are doubles too, counted in days, so an
// hour is written as 1.0 / 24.
Octets DoubleParametresEssai(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}
// Lowest byte first: 0x5 gives 05 followed by seven zero bytes.
Octets Int64ParametresEssai(uint64_t AValeur) {
  Octets octets(8);
  for (int i = 0; i < 8; ++i) octets[i] = static_cast<uint8_t>(AValeur >> (8 * i));
  return octets;
}

// The stored names in the order they stand in a parameter block: every
// record starts with its name, so the names are found by their length prefix.
std::vector<std::string> NomsDansBloc(const std::string& AOctets) {
  std::vector<std::string> noms;
  size_t debut = 0;
  for (const TDescriptionRuzParametresMrv& description : kRuzParametresMrv) {
    // The length prefix is part of what is searched. Without it "PRMSAUV" would also match the
    // start of "PRMSAUVMONO"; with it the two differ from the first byte, 7 against 11.
    const std::string entete = std::string(Vue(Chaine(description.Nom)));
    const size_t position = AOctets.find(entete, debut);
    // A missing name leaves `debut` where it was, so the names after it can still be found.
    if (position == std::string::npos) continue;
    noms.emplace_back(description.Nom);
    debut = position + entete.size();
  }
  return noms;
}

// Answers the message of the exception, or an empty string when the block was read to its end.
// Exceptions of other families than Exception go through and fail the test.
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
  // Runs once, before the first base of the suite is built, since the records and the file object
  // are expected to be registered by then.
  static void SetUpTestSuite() {
    EnregistrerStockage();
    EnregistrerParametres();
    EnregistrerRuzFichierParametresMorvex();
  }
};

// The list is the order of the block on disk, and a record has no position of its own apart from
// it. Inserting or moving a name shifts what follows for the readers of existing bases.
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
  // Eight bytes: four for the length, then the four letters of PROP. The block starts straight
  // away with its first record.
  EXPECT_EQ(image.substr(0, 8), std::string(Vue(Chaine("PROP"))));
  EXPECT_EQ(NomsDansBloc(image), attendus);
}

// The second label is never set here, so "Q2" is the default left by the reset of the parameters
// in the constructor.
TEST_F(ParametresRuzBaseMrv, TheWeekLabelsRecordIsItsNameThenItsTwoLabels) {
  TBaseParametresMrvEssai base(TypeVersion{24, 0, 5, 0});
  base.Bloc<TParametresLibelle>().SetLibelleSemaineA("Sa");
  EXPECT_EQ(base.EcrireRecords({"LIBL"}),
            std::string(Vue(Chaine("LIBL") + Chaine("Sa") + Chaine("Q2"))));
}

TEST_F(ParametresRuzBaseMrv, RecordsOfVersion24AreReadOnlyFromBasesAfter24) {
  // The rows hold the edge of the rule: {24} alone is too old while {24, 0} is recent enough, so a
  // bare major number ranks below the same number followed by a minor of 0.
  const struct {
    TypeVersion version;
    bool depuis24;
  } cas[] = {
      {{23, 9, 9, 9}, false}, {{24}, false},          {{24, 0}, true},
      {{24, 0, 0, 0}, true},  {{24, 0, 5, 14}, true}, {{11, 0, 0, 0}, false},
  };
  // Six of the 26 records. For an older base they must be skipped on reading, because their bytes
  // are not in the block; looking for them would take the next record's name for theirs.
  const std::vector<std::string_view> depuis24 = {"PRMARCHV",    "PRMARCHVMONO", "PRMSAUV",
                                                  "PRMSAUVMONO", "DEP",          "RENCONTRE"};
  for (const auto& c : cas) {
    for (const TDescriptionRuzParametresMrv& description : kRuzParametresMrv) {
      const bool recent =
          std::find(depuis24.begin(), depuis24.end(), description.Nom) != depuis24.end();
      EXPECT_EQ(RuzParametresMrvPresent(description, c.version), !recent || c.depuis24)
          << c.version.EnChaine() << " " << description.Nom;
    }
    TBaseParametresMrvEssai cible(c.version);
    if (!(c.version < TypeVersion{24, 0, 5})) {
      // A whole current block reads back (before 24.0.5 the configuration differs).
      TBaseParametresMrvEssai source(TypeVersion{24, 0, 5, 0});
      source.Bloc<TParametresLibelle>().SetLibelleSemaineA("lue");
      EXPECT_EQ(MessageLecture(cible, source.Ecrire()), "") << c.version.EnChaine();
      EXPECT_EQ(cible.Bloc<TParametresLibelle>().GetLibelleSemaineA(), "lue");
    }
    // Written back, the base holds all 26.
    EXPECT_EQ(NomsDansBloc(cible.Ecrire()).size(), 26u) << c.version.EnChaine();
  }
}

// Two programme and base versions are compared on three numbers. A base ahead in the first two is
// refused outright; one ahead in the third only is refused unless the caller passes
// `articlesSupprimes`.
TEST_F(ParametresRuzBaseMrv, ALaterBaseIsRefusedBeforeAnyRecordIsRead) {
  const struct {
    TypeVersion base;
    TypeVersion programme;
    bool articlesSupprimes;
    bool refusee;
    // What the exception should answer. It is true for 24.0.7 against 24.0.5 and false for 24.1
    // against 24.0, so the "same major version" covers the first two numbers. It means nothing in
    // rows that are not refused, as it is read only in the catch.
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
      // Reached only when nothing was thrown. With its opposite in the catch, a missing refusal
      // and an unwanted one both fail.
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
  // The empty text would make the first record fail for lack of bytes. Getting the version
  // exception instead shows that the check comes before any reading.
  EXPECT_THROW(base.Lire(""), EExceptionAbandonLectureVersionUlterieure);
}

TEST_F(ParametresRuzBaseMrv, TheSchoolFileObjectNamesCvlFilesAndTellsWhenTheRecordsAreRead) {
  TBaseParametresMrvEssai base(TypeVersion{24, 0, 5, 0});
  auto* fichier = dynamic_cast<TRuzFichierParametresMorvex*>(&base.Ruz->FichierRuzBase());
  ASSERT_NE(fichier, nullptr);
  // The extension is replaced, not added: Ecole.base becomes Ecole.cvl.
  fichier->SetNomFichier("/bases/Ecole.base", false);
  EXPECT_EQ(fichier->GetNomFichier(), "/bases/Ecole.cvl");
  int32_t annonces = 0;
  // The subscriber gets the base whose records were just read, and is called once per successful
  // reading. Writing does not call it, hence the 0 expected between the two steps.
  fichier->AbonnerFinLectureParametres([&](TRuzBase& ABase) {
    ++annonces;
    EXPECT_EQ(&ABase, base.Ruz.get());
  });
  const std::string octets = base.Ecrire();
  EXPECT_EQ(annonces, 0);
  base.Lire(octets);
  EXPECT_EQ(annonces, 1);
  // A refused base tells nobody.
  TBaseParametresMrvEssai ulterieure(TypeVersion{24, 1, 0, 0});
  ulterieure.Ruz->FichierRuzBase().AbonnerFinLectureParametres([&](TRuzBase&) { ++annonces; });
  // The exception leaves before the announcement, so subscribers can rely on the records being
  // filled when they are called.
  EXPECT_THROW(ulterieure.Lire(""), EExceptionAbandonLectureVersionUlterieure);
  EXPECT_EQ(annonces, 1);
}

// A change is a command: it names a record, the index of a setter in that record and the
// arguments. The test writes one, reads it back as another process would, and hands it to the
// parameter data, which calls the setter.
TEST_F(ParametresRuzBaseMrv, AParameterChangeTravelsAsMPAndIsReplayedOnItsBlock) {
  TBaseParametresMrvEssai base(TypeVersion{24, 0, 5, 0});
  auto* donnee = dynamic_cast<TRuzDonneeParametresBase*>(
      base.Ruz->GetRuzDonneeParNom(TRuzDonneeParametresBase::kNom));
  ASSERT_NE(donnee, nullptr);

  // Index 0 of LIBL is the setter of the first week label, and the single argument carries its own
  // name.
  TCommandeModificationParametreBase commande(
      donnee, "LIBL", 0,
      {TRef<ICustomParametre>(CreerParametreString("rejoue", "ALibelleSemaineA"))});
  TMemoryStream flux;
  TFormateurCommandes formateur(flux);
  // The context is needed on reading: the stream holds only the name of the data, and the
  // formatter finds the object again through the base. That is why `lue` can point to the very
  // same `donnee` below.
  formateur.SetContexte(TRef<IContexteSerialisation>(base.Ruz.get()));
  formateur.EcrireInstance(&commande, TFSTout::Format());
  const std::string octets(flux.Octets());
  // Six bytes: the length 2 on four bytes, then the two letters.
  EXPECT_EQ(octets.substr(0, 6), std::string(Vue(Chaine("MP"))));
  // After the data's name come the record, the setter index 0 and the argument count 1, then the
  // name of the argument. The value is left out of the search.
  EXPECT_NE(octets.find(std::string(Vue(Chaine("PARAMBASE") + Chaine("LIBL") + Entier(0) +
                                        Entier(1) + Chaine("ALibelleSemaineA")))),
            std::string::npos);

  // Same stream for both directions, so it is rewound before the reading.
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
  // Written without the date of the write, for the comparison.
  base.Ruz->ActiverEtat(TRuzBase::kEtatSansIdentifiant);
  const std::string avant = base.Ecrire();
  const struct {
    const char* nom;
    int32_t indice;
  } cas[] = {{"INCONNU", 0}, {"libl", 0}, {"LIBL", 99}};
  // An unknown record, a known one in the wrong case, and a setter index past the end. Names are
  // compared exactly, so "libl" is not LIBL.
  for (const auto& c : cas) {
    TCommandeModificationParametreBase commande(
        donnee, c.nom, c.indice,
        {TRef<ICustomParametre>(CreerParametreString("x", "ALibelleSemaineA"))});
    TRef<IErreur> erreur;
    EXPECT_NO_THROW(donnee->TraiterCommande(commande, erreur)) << c.nom;
    // A change that finds no target is dropped without an exception or a report. A caller that
    // needs to know must compare the state, as the next check does with the bytes of the whole
    // block.
    EXPECT_FALSE(erreur) << c.nom;
    EXPECT_EQ(base.Ecrire(), avant) << c.nom;
  }
  TCommandeModification autre(donnee);
  TRef<IErreur> erreur;
  // A plain modification command carries no record or setter, so this is a programming error
  // rather than an unknown target, and it throws.
  EXPECT_THROW(donnee->TraiterCommande(autre, erreur), EInvalidCast);
}

// The grading record of the current form, byte for byte.
Octets NotationCouranteEssai(int32_t AVerrouApresNbJours) {
  Octets octets =
      Chaine("CVL") + Entier(1) + Entier(2) + Entier(3) + Entier(2) + Octets{1, 0} + Entier(20);
  // Twelve bytes for each of the seven kinds: canary, length, canary. The closing canary is not
  // shared with the next kind, so two of them stand side by side between lengths.
  for (int32_t genre = 0; genre < 7; ++genre)
    octets = octets + KCanaryParametresEssai + Entier(100 + genre) + KCanaryParametresEssai;
  return octets + Octets{1, 0, 1, 1, 0} + Entier(AVerrouApresNbJours) + Octets{1};
}

TEST_F(ParametresRuzBaseMrv, TheGradingRecordFramesEachAppraisalLengthByCanaries) {
  TBaseParametresMrvEssai base(TypeVersion{24, 0, 5, 0});
  auto& notation = base.Bloc<TParametresNotation>();
  // Neighbouring fields get different values, such as 2 and 3 for the two gaps and 100 to 106 for
  // the lengths, so that a swap shows in the bytes.
  notation.SetGenreHyperNoteParDefaut(SurUnNiveau);
  notation.SetEcartHyperNoteHaut(2);
  notation.SetEcartHyperNoteBas(3);
  notation.SetNotationParDefaut(Semestrielle);
  notation.SetAfficherMoyenneGenerale(true);
  notation.SetResultatAfficherRegroupement(false);
  notation.SetBaremeServiceNotation(20);
  for (int32_t genre = 0; genre < 7; ++genre)
    notation.SetTailleMaxAppreciation(genre, static_cast<uint32_t>(100 + genre));
  notation.SetAfficherMoyenneAnnuelleDesServices(true);
  notation.SetAfficherMoyenneGeneraleSuiviPluriannuel(false);
  notation.SetAfficherAbbreviationNiveauDAcquisition(true);
  notation.SetVerrouValidationsAnneesPrecedentes(true);
  notation.SetVerrouValidationsAnneesEnCours(false);
  notation.SetVerrouApresNbJours(7);
  notation.SetGestionLPCSimplifie(true);
  EXPECT_EQ(base.EcrireRecord("CVL"), NotationCouranteEssai(7));
}

TEST_F(ParametresRuzBaseMrv, TheGradingRecordReadsEachOlderFormAndALockDelayOfZero) {
  const Octets courant = NotationCouranteEssai(0);
  // Fields 1 to 8, 1 to 11, 1 to 14 of the current form.
  const size_t huit = Chaine("CVL").size() + 4 * 4 + 2 + 4 + 7 * 12;
  const struct {
    TypeVersion version;
    size_t taille;
    uint32_t abbreviation;  // 2: the block's value kept
    int32_t verrou;         // -1: the block's value kept
    bool lpc;
  } cas[] = {
      {{20, 9, 0, 0}, huit, 2, -1, false},
      {{21, 0, 0, 0}, huit + 3, 1, -1, false},
      {{23, 9, 9, 9}, huit + 3 + 2 + 4, 1, 0, false},
      {{24, 0, 0, 0}, courant.size(), 1, 1, true},
  };
  for (const auto& c : cas) {
    TBaseParametresMrvEssai base(c.version);
    auto& notation = base.Bloc<TParametresNotation>();
    // These three values are the opposite of what the bytes hold, so a field the older form lacks
    // can be told from one that was read.
    notation.SetAfficherAbbreviationNiveauDAcquisition(false);
    notation.SetVerrouApresNbJours(-1);
    notation.SetGestionLPCSimplifie(false);
    const Octets octets(courant.begin(), courant.begin() + static_cast<std::ptrdiff_t>(c.taille));
    EXPECT_EQ(base.LireRecord("CVL", octets), 0) << c.version.EnChaine();
    EXPECT_EQ(notation.GetTailleMaxAppreciation(6), 106u) << c.version.EnChaine();
    EXPECT_EQ(notation.GetAfficherAbbreviationNiveauDAcquisition(), c.abbreviation == 1)
        << c.version.EnChaine();
    EXPECT_EQ(notation.GetVerrouApresNbJours(), c.verrou) << c.version.EnChaine();
    EXPECT_EQ(notation.GetGestionLPCSimplifie(), c.lpc) << c.version.EnChaine();
  }
}

TEST_F(ParametresRuzBaseMrv, AChangedCanaryByteStopsTheReading) {
  const Octets courant = NotationCouranteEssai(3);
  // The first canary stands after the name and seven fields.
  const size_t canary = Chaine("CVL").size() + 4 * 4 + 2 + 4;
  for (size_t octet = 0; octet < 4; ++octet) {
    Octets altere = courant;
    // One bit is flipped in each of the four bytes in turn, which shows that the whole marker is
    // compared and not just its beginning.
    altere[canary + octet] ^= 0x01;
    TBaseParametresMrvEssai base(TypeVersion{24, 0, 5, 0});
    try {
      base.LireRecord("CVL", altere);
      // Reached only if the reading went through, which is the failure here; `octet` tells which
      // byte was ignored.
      ADD_FAILURE() << octet;
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_STREQ(e.what(), "Canary non vérifié (décalage ?)");
    }
  }
}

TEST_F(ParametresRuzBaseMrv, TheExamRecordOfAnOlderBaseStopsAfterTheArtHistoryFlag) {
  const Octets courant = Chaine("BRE") + Entier(2) + KCanaryParametresEssai + Entier(11) +
                         Entier(12) + KCanaryParametresEssai + Octets{1} + KCanaryParametresEssai +
                         Entier(1);
  {
    TBaseParametresMrvEssai base(TypeVersion{24, 0, 5, 0});
    auto& brevet = base.Bloc<TParametresBrevet>();
    brevet.SetArrondiGeneral(static_cast<TypeArrondiNote>(2));
    brevet.SetSeuilAffectationMaitrise(0, 11);
    brevet.SetSeuilAffectationMaitrise(1, 12);
    brevet.SetMasquerMatiereHistoireDesArts(true);
    brevet.SetModeCalculEPSBrevet(static_cast<TypeModeCalculEPSBrevet>(1));
    EXPECT_EQ(base.EcrireRecord("BRE"), courant);
  }
  TBaseParametresMrvEssai ancienne(TypeVersion{23, 5, 0, 0});
  auto& brevet = ancienne.Bloc<TParametresBrevet>();
  const TypeModeCalculEPSBrevet avant = brevet.GetModeCalculEPSBrevet();
  // The last 8 bytes are the closing canary and the calculation mode. Before this cut the older
  // form and the current one are alike.
  const Octets ancien(courant.begin(), courant.end() - 8);
  EXPECT_EQ(ancienne.LireRecord("BRE", ancien), 0);
  EXPECT_TRUE(brevet.GetMasquerMatiereHistoireDesArts());
  EXPECT_EQ(brevet.GetSeuilAffectationMaitrise(1), 12u);
  // A field the stored form does not hold leaves the block's value alone, so what a base of 23.5
  // shows here is the default.
  EXPECT_EQ(brevet.GetModeCalculEPSBrevet(), avant);
}

// The grid of a base before 24: groups closed by canaries, the lunch services
// with their dropped week tables, the two breaks.
Octets GrilleAncienneEssai(bool APlaceDemiJournee) {
  Octets o = Chaine("GRL") + Entier(8) + Entier(2) + DoubleParametresEssai(1.0 / 24) + Entier(1) +
             KCanaryParametresEssai;
  // One byte per day from Monday. The fourth is 0, which the test reads back as day 3 not worked.
  o = o + Octets{1, 1, 1, 0, 1, 1, 0} + KCanaryParametresEssai;
  o = o + Octets{1} + KCanaryParametresEssai;
  o = o + Octets{1, 0} + Entier(5) + Entier(7);
  // Four services with values that follow their number: service 3 has a headcount of 43, and the
  // odd ones are active.
  for (int32_t service = 0; service < 4; ++service) {
    o = o + Entier(5 + service) + Entier(6 + service) + Entier(40 + service);
    // The week tables take 364 Integers, 1,456 bytes per service, and have no place in the current
    // blocks. The reader must still step over them to reach the flag that follows.
    o = o + Octets(364 * 4, 0) + Octets{static_cast<uint8_t>(service % 2)};
  }
  o = o + KCanaryParametresEssai + Octets{1, 1, 1, 1, 1, 0, 0} + KCanaryParametresEssai;
  o = o + Octets{1} + Entier(3) + Octets{1} + Entier(12) + KCanaryParametresEssai;
  o = o + Octets(14, 0);
  // The fourteen bytes are seven mornings, then seven afternoons. Offset 2 is therefore half-day 0
  // of day 2, and the afternoon of the same day would be offset 9.
  o[o.size() - 14 + 2] = 1;  // Wednesday morning free
  o = o + KCanaryParametresEssai + Octets{1} + KCanaryParametresEssai + Octets{1};
  if (APlaceDemiJournee) o = o + KCanaryParametresEssai + Entier(9);
  return o;
}

TEST_F(ParametresRuzBaseMrv, TheGridOfAnOlderBaseIsReadGroupByGroup) {
  const struct {
    TypeVersion version;
    bool placeDemiJournee;
  } cas[] = {{{19, 5, 0, 0}, false}, {{20, 0, 0, 0}, true}, {{23, 9, 0, 0}, true}};
  for (const auto& c : cas) {
    TBaseParametresMrvEssai base(c.version);
    auto& grille = base.Bloc<TParametresGrille>();
    // A value different from the stored 9, to see whether the reader touched it: the base of 19.5
    // keeps 4, the two others end with 9.
    grille.SetPlaceDemiJourneeAbsence(4);
    EXPECT_EQ(base.LireRecord("GRL", GrilleAncienneEssai(c.placeDemiJournee)), 0)
        << c.version.EnChaine();
    EXPECT_EQ(grille.GetSequencesParJour(), 8u);
    EXPECT_EQ(grille.GetPlacesParSequence(), 2u);
    EXPECT_FALSE(grille.GetJoursOuvres(3));
    EXPECT_TRUE(grille.GetJourneeContinue());
    EXPECT_EQ(grille.GetEffectifServiceDemiPension(3), 43u);
    EXPECT_TRUE(grille.GetServiceDemiPensionActif(1));
    EXPECT_FALSE(grille.GetServiceDemiPensionActif(2));
    EXPECT_FALSE(grille.GetJoursConcernesDemiPension(5));
    EXPECT_TRUE(grille.GetJoursLibres(0, 2));
    EXPECT_FALSE(grille.GetJoursLibres(1, 2));
    EXPECT_TRUE(grille.GetGrilleImposeeparZAV());
    EXPECT_EQ(grille.GetPlaceDemiJourneeAbsence(), c.placeDemiJournee ? 9u : 4u)
        << c.version.EnChaine();
  }
}

// The year of a base before 24, from 1 September 2020 for 303 days.
Octets AnneeAncienneEssai(uint64_t ADomaineH) {
  const double premiere = 44075;  // 1 September 2020
  Octets o = Chaine("ANNEE") + DoubleParametresEssai(premiere) +
             DoubleParametresEssai(premiere + 303) + Entier(44) + KCanaryParametresEssai;
  o = o + Int64ParametresEssai(ADomaineH) + Int64ParametresEssai(0x5) + Int64ParametresEssai(0xA) +
      KCanaryParametresEssai;
  o = o + Entier(111) + Entier(222) + Entier(0) + Entier(0) + KCanaryParametresEssai;
  o = o + Octets{1} + KCanaryParametresEssai + KCanaryParametresEssai;
  // The six stored ends of grading periods, 10 to 15 days after the first day. They are easy to
  // tell from ends worked out from the length of the year.
  for (int32_t periode = 0; periode < 6; ++periode)
    o = o + DoubleParametresEssai(premiere + 10 + periode);
  o = o + KCanaryParametresEssai + KCanaryParametresEssai + DoubleParametresEssai(premiere + 1) +
      KCanaryParametresEssai + DoubleParametresEssai(premiere + 300) + KCanaryParametresEssai;
  return o + Chaine("2020-2021");
}

TEST_F(ParametresRuzBaseMrv, TheYearOfAnOlderBaseTakesItsGradingPeriodsByProduct) {
  const double premiere = 44075;
  const struct {
    TypeVersion version;
    uint8_t produit;
    // Days after the first day of the year. In the first row none of the stored 10 to 15 comes
    // back: the ends are worked out instead, and three of them fall on day 303, the second date of
    // the record. The other rows take the ends as stored.
    std::array<double, 6> fins;
  } cas[] = {
      {{21, 5, 0, 0}, PQS_ZAV, {75, 150, 303, 151, 303, 303}},
      {{22, 0, 0, 0}, PQS_ZAV, {10, 11, 12, 13, 14, 15}},
      {{21, 5, 0, 0}, PQS_CALVANE, {10, 11, 12, 13, 14, 15}},
  };
  for (const auto& c : cas) {
    TBaseParametresMrvEssai base(c.version, c.produit);
    auto& annee = base.Bloc<TParametresAnnee>();
    EXPECT_EQ(base.LireRecord("ANNEE", AnneeAncienneEssai(0x3)), 0) << c.version.EnChaine();
    for (int32_t periode = 0; periode < 6; ++periode)
      EXPECT_EQ(annee.GetDateFinPeriodeNotation(periode), premiere + c.fins[periode])
          << c.version.EnChaine() << " " << periode;
    // The third stored set, 0xA, belongs to QZ2, and the first stored colour, 111, to QZ1.
    EXPECT_EQ(annee.GetDomaineFrequence(QZ2).Mot(), 0xAu);
    EXPECT_EQ(annee.GetCouleurFrequence(QZ1), 111);
    EXPECT_EQ(annee.GetAnneeScolaire(), "2020-2021");
    EXPECT_EQ(annee.GetDateNotationFin(), premiere + 300);
  }
}

// The name check has two rules. The present name is accepted whatever its case, as "annee" shows;
// the old one must match exactly, as "tps" is refused, and counts only for a base of this product
// before version 12.
TEST_F(ParametresRuzBaseMrv, OldYearNameIsReadOnlyFromOldBasesOfThisProduct) {
  const struct {
    TypeVersion version;
    uint8_t produit;
    const char* nom;
    const char* message;
  } cas[] = {
      {{11, 5, 0, 0}, PQS_CALVANE, "TPS", ""},
      {{11, 5, 0, 0}, PQS_CALVANE, "annee", ""},
      {{11, 5, 0, 0}, PQS_CALVANE, "tps", "Nom de paramètres de base incorrect (décalage ?)"},
      {{12, 0, 0, 0}, PQS_CALVANE, "TPS", "Nom de paramètres de base incorrect (décalage ?)"},
      {{16, 0, 0, 0}, PQS_ZAV, "TPS", "Nom de paramètres de base incorrect (décalage ?)"},
  };
  for (const auto& c : cas) {
    Octets octets = AnneeAncienneEssai(0x3);
    const Octets annee = Chaine("ANNEE");
    octets.erase(octets.begin(), octets.begin() + static_cast<std::ptrdiff_t>(annee.size()));
    // Only the name is replaced. The rest of the record stays valid, so a failure can come from
    // nothing but the name.
    octets = Chaine(c.nom) + octets;
    TBaseParametresMrvEssai base(c.version, c.produit);
    std::string message;
    try {
      // The check sits inside the try because a refused name throws before any byte count can be
      // answered.
      EXPECT_EQ(base.LireRecord("ANNEE", octets), 0);
    } catch (const Exception& e) {
      message = e.what();
    }
    EXPECT_EQ(message, c.message) << c.version.EnChaine() << " " << c.nom;
  }
}

// The three sets go together. When the first is 0 the record's 0x5 and 0xA are ignored as well,
// although they are not empty, and they are still consumed, as the 0 bytes left show.
TEST_F(ParametresRuzBaseMrv, AnEmptyEveryWeekSetLeavesTheYearsWeekSetsAsTheyWere) {
  TBaseParametresMrvEssai base(TypeVersion{23, 0, 0, 0});
  auto& annee = base.Bloc<TParametresAnnee>();
  const uint64_t avant[] = {annee.GetDomaineFrequence(H).Mot(),
                            annee.GetDomaineFrequence(QZ1).Mot(),
                            annee.GetDomaineFrequence(QZ2).Mot()};
  EXPECT_EQ(base.LireRecord("ANNEE", AnneeAncienneEssai(0)), 0);
  EXPECT_EQ(annee.GetDomaineFrequence(H).Mot(), avant[0]);
  EXPECT_EQ(annee.GetDomaineFrequence(QZ1).Mot(), avant[1]);
  EXPECT_EQ(annee.GetDomaineFrequence(QZ2).Mot(), avant[2]);
}

// The text "jete" stands for a field that is read and dropped. The eight names N0 to N7 and the
// four group patterns fill arrays that the tests look at by index.
Octets RessourcesAnciennesEssai(std::string_view APrefixe, std::string_view ASuffixe) {
  Octets o = Chaine("RESS") + Octets{1, 0} + Chaine(APrefixe) + Chaine("jete");
  for (int32_t genre = 0; genre < 8; ++genre) o = o + Chaine("N" + std::to_string(genre));
  o = o + Octets{1} + Chaine(ASuffixe) + KCanaryParametresEssai + Octets{1, 2, 0, 3};
  return o + Chaine("g") + KCanaryParametresEssai + DoubleParametresEssai(18);
}

// Before 22 a final '#' or '&' was plain text; since then it needs an '&' in front to be taken
// literally. The reader adds it to old values, so "P#" becomes "P&#", while "#P" is left alone
// because only the last sign counts.
TEST_F(ParametresRuzBaseMrv, ResourceNamesOfBasesBefore22EscapeTheirLastSign) {
  const struct {
    TypeVersion version;
    const char* lu;
    const char* attendu;
  } cas[] = {
      {{21, 9, 0, 0}, "P#", "P&#"}, {{21, 9, 0, 0}, "P&", "P&&"}, {{21, 9, 0, 0}, "#P", "#P"},
      {{22, 0, 0, 0}, "P#", "P#"},  {{23, 9, 0, 0}, "P&", "P&"},
  };
  for (const auto& c : cas) {
    TBaseParametresMrvEssai base(c.version);
    auto& ressources = base.Bloc<TParametresRessources>();
    EXPECT_EQ(base.LireRecord("RESS", RessourcesAnciennesEssai(c.lu, c.lu)), 0);
    EXPECT_EQ(ressources.GetPrefixePartieStd(), c.attendu) << c.version.EnChaine() << c.lu;
    EXPECT_EQ(ressources.GetSuffixePartiesDbl(), c.attendu) << c.version.EnChaine() << c.lu;
    // The last of the eight stored names lands at index 3.
    EXPECT_EQ(ressources.GetNomPartitionPredefini(3), "N7");
    EXPECT_EQ(ressources.GetPaternNomGroupe(3), static_cast<TEnumOptionsNomGroupe>(3));
    EXPECT_EQ(ressources.GetValeurQuotiteProfesseurParDefaut(), 18);
  }
}

TEST_F(ParametresRuzBaseMrv, TheSiteRecordPairsEachPauseAndLacksWeeklyLimitsBefore24) {
  // After the first Integer come three pairs, each a flag and then its position: 1 and 2, 0 and 4,
  // 1 and 6. The four last Integers are the limits 10 and 11, then the weekly limits 30 and 33.
  const Octets courant = Chaine("SIT") + Entier(1) + Octets{1} + Entier(2) + Octets{0} + Entier(4) +
                         Octets{1} + Entier(6) + Entier(10) + Entier(11) + Entier(30) + Entier(33);
  TBaseParametresMrvEssai source(TypeVersion{24, 0, 5, 0});
  ASSERT_EQ(source.LireRecord("SIT", courant), 0);
  EXPECT_EQ(source.EcrireRecord("SIT"), courant);
  auto& site = source.Bloc<TParametresSite>();
  EXPECT_EQ(site.GetPositionPause(2), 6);
  EXPECT_EQ(site.GetMaxChangementsHebdo(1), 33);

  TBaseParametresMrvEssai ancienne(TypeVersion{23, 0, 0, 0});
  // Dropping 8 bytes removes the two weekly limits and nothing else.
  EXPECT_EQ(ancienne.LireRecord("SIT", Octets(courant.begin(), courant.end() - 8)), 0);
  EXPECT_EQ(ancienne.Bloc<TParametresSite>().GetMaxChangements(1), 11);
  // A limit the base did not know is -1 and not 0, so it cannot be mistaken for a stored limit of
  // zero.
  EXPECT_EQ(ancienne.Bloc<TParametresSite>().GetMaxChangementsHebdo(0), -1);
  EXPECT_EQ(ancienne.Bloc<TParametresSite>().GetMaxChangementsHebdo(1), -1);
}

TEST_F(ParametresRuzBaseMrv, TheManagementDataRecordOfBasesBefore22DropsATrailingCardinal) {
  const Octets courant = Chaine("PGEP") + Octets{1} + Entier(42) + Octets{1};
  const struct {
    TypeVersion version;
    // The older record ends with an Integer, 77 here, that has no field any more. It must be
    // consumed, or the next record's name would be looked for four bytes too early.
    Octets octets;
  } cas[] = {{{21, 9, 0, 0}, courant + Entier(77)}, {{22, 0, 0, 0}, courant}};
  for (const auto& c : cas) {
    TBaseParametresMrvEssai base(c.version);
    EXPECT_EQ(base.LireRecord("PGEP", c.octets), 0) << c.version.EnChaine();
    EXPECT_EQ(base.Bloc<TParametresGEP>().GetNumeroServiceGEPAGenerer(), 42u);
    EXPECT_EQ(base.EcrireRecord("PGEP"), courant);
  }
}

TEST_F(ParametresRuzBaseMrv, ThePrintingRecordOfAnOlderBaseHoldsTheFlagsBeforeTheSets) {
  // The order differs as well as the canaries: here a flag comes before the pair 1 and 2, whereas
  // the current form puts the pair first. A reader that merely skipped the canaries would shift
  // these values.
  const Octets ancien = Chaine("IMP") + Octets{1, 1} + Entier(50) + KCanaryParametresEssai +
                        Octets{1} + Entier(1) + Entier(2) + KCanaryParametresEssai +
                        KCanaryParametresEssai + Octets{0} + Entier(3) + Entier(0) +
                        KCanaryParametresEssai;
  TBaseParametresMrvEssai base(TypeVersion{23, 0, 0, 0});
  EXPECT_EQ(base.LireRecord("IMP", ancien), 0);
  // Written back in the current form: the sets follow the first three fields.
  const Octets courant = Chaine("IMP") + Octets{1, 1} + Entier(50) + Entier(1) + Entier(2) +
                         Octets{1} + Entier(3) + Entier(0) + Octets{0};
  EXPECT_EQ(base.EcrireRecord("IMP"), courant);
}

// Each case reads a record holding "/lu", changes the block to "/change" and writes. With changes
// forbidden the bytes must be those of the value read; otherwise the new value is written.
TEST_F(ParametresRuzBaseMrv, BackupSettingsAreWrittenAsReadWhenChangesAreForbidden) {
  const struct {
    bool interdit;
    const char* ecrit;
  } cas[] = {{true, "/lu"}, {false, "/change"}};
  // The option is global to the process, so its value is kept here and put back for the other
  // tests.
  const bool avant = OptionsCommunProduits().sauvegardeserveur.changementinterdit;
  for (const auto& c : cas) {
    TBaseParametresMrvEssai source(TypeVersion{24, 0, 5, 0});
    source.Bloc<TParametresSauvegarde>().SetRepertoireSauvegarde("/lu");
    const Octets octets = source.EcrireRecord("PRMSAUV");

    OptionsCommunProduits().sauvegardeserveur.changementinterdit = c.interdit;
    TBaseParametresMrvEssai cible(TypeVersion{24, 0, 5, 0});
    EXPECT_EQ(cible.LireRecord("PRMSAUV", octets), 0);
    EXPECT_EQ(cible.Bloc<TParametresSauvegarde>().GetRepertoireSauvegarde(), "/lu");
    cible.Bloc<TParametresSauvegarde>().SetRepertoireSauvegarde("/change");
    // Put back before the write, so both cases write under the same value of the option. Any
    // difference comes from what happened while it was set.
    OptionsCommunProduits().sauvegardeserveur.changementinterdit = avant;

    // The expected bytes are built through a third base with the option at its usual value, which
    // avoids spelling out the layout of the record.
    TBaseParametresMrvEssai attendu(TypeVersion{24, 0, 5, 0});
    attendu.LireRecord("PRMSAUV", octets);
    attendu.Bloc<TParametresSauvegarde>().SetRepertoireSauvegarde(c.ecrit);
    EXPECT_EQ(cible.EcrireRecord("PRMSAUV"), attendu.EcrireRecord("PRMSAUV")) << c.interdit;
  }
}

// The calculator record of a base before 24 and the current form it is
// written back in: the relaxations' numbers grow from bytes to Integers, the
// dropped Integer before the weights goes, the two-day flag comes.
TEST_F(ParametresRuzBaseMrv, TheCalculatorRecordOfAnOlderBaseReadsSignedThresholdBytes) {
  Octets debut = Chaine("CALC");
  for (int32_t genre = 0; genre < 11; ++genre) debut = debut + Entier(genre);
  for (int32_t critere = 1; critere <= 9; ++critere)
    debut = debut + Entier(critere) + Entier(10 * critere) + Entier(1);
  debut = debut + Octets{1} + Entier(0x5);
  const Octets poids =
      Entier(7) + Entier(8) + Entier(9) + Entier(0x41) + Octets{1} + Entier(0x3) + Entier(12);
  // The 99 is the Integer that goes away. It appears in the older bytes only, so a reader that
  // kept it would take it for the first weight and shift the rest.
  Octets ancien = debut + Entier(99) + poids;
  Octets courant = debut + poids;
  for (int32_t genre = 0; genre < 11; ++genre) {
    // 0xFF and 0xFE have to be read as signed bytes, -1 and -2. Taken as unsigned they would give
    // 255 and 254, and the Integers written back would not match `courant`.
    ancien = ancien + Octets{1, 4, 0xFF, 0xFE};
    courant = courant + Octets{1} + Entier(4) + Entier(-1) + Entier(-2);
  }
  const Octets fin = Int64ParametresEssai(0) + Octets{1, 0, 1} + Octets{0, 1, 2, 2, 1, 0};
  ancien = ancien + fin;
  // The flag the older record lacks. It is written as 0 because the block was set to false before
  // the reading and the reader leaves it alone.
  courant = courant + fin + Octets{0};

  TBaseParametresMrvEssai base(TypeVersion{23, 9, 0, 0});
  auto& calc = base.Bloc<TParametresCalculateur>();
  calc.SetIncompatibiliteMatiere2jours(false);
  EXPECT_EQ(base.LireRecord("CALC", ancien), 0);
  EXPECT_EQ(calc.GetAssouplissementSeuil1(10), -1);
  EXPECT_EQ(calc.GetAssouplissementSeuil2(0), -2);
  EXPECT_EQ(calc.GetInfosPoidsLimiteApMidi(), 9);
  EXPECT_EQ(calc.GetBornesMultiCalculFin(9), 90);
  EXPECT_EQ(calc.GetChoixOptim(1, 1), tcoIsoles);
  EXPECT_EQ(base.EcrireRecord("CALC"), courant);

  // The converted bytes are also read as a current record, which shows that what is written from
  // an old base can be loaded and written again without change.
  TBaseParametresMrvEssai actuelle(TypeVersion{24, 0, 5, 0});
  EXPECT_EQ(actuelle.LireRecord("CALC", courant), 0);
  EXPECT_EQ(actuelle.EcrireRecord("CALC"), courant);
}

TEST_F(ParametresRuzBaseMrv, TheAbsenceRecordOfOlderBasesHoldsTheModelIdentsAndFewerFields) {
  const Octets idents = Entier(11) + Entier(12) + Entier(13) + Entier(14);
  // The part common to the three forms: two flags, the four model idents, two flags, the default
  // lateness of 15 and one more flag. Later versions only add to its end.
  const Octets tete = Chaine("ABS") + Octets{1, 1} + idents + Octets{1, 1} + Entier(15) + Octets{1};
  const struct {
    TypeVersion version;
    Octets octets;
    // The family threshold. The block holds 50 before the reading, so the 3 found for the two
    // older forms is set by the reader and is not a value left in place; the academy threshold
    // then becomes 4. The newest form stores both, 6 and 8.
    int32_t famille;
    bool stage;
    // In the last row it comes out false although the record's flag bytes are all 1.
    bool reglerSortis;  // the block's true kept before 22
  } cas[] = {
      {{20, 9, 0, 0}, tete, 3, false, true},
      {{21, 0, 0, 0}, tete + Octets{1, 1}, 3, true, true},
      {{23, 0, 0, 0}, tete + Octets{1, 1, 1, 1, 1} + Entier(6) + Entier(8), 6, true, false},
  };
  for (const auto& c : cas) {
    TBaseParametresMrvEssai base(c.version);
    auto& absence = base.Bloc<TParametresAbsenceEleve>();
    absence.SetSeuilAlerteFamille(50);
    absence.SetSaisieAbsDElevesEnStageAutorise(false);
    absence.SetReglerAdminAbsDElevesSortis(true);
    EXPECT_EQ(base.LireRecord("ABS", c.octets), 0) << c.version.EnChaine();
    EXPECT_EQ(absence.GetDureeRetardDefaut(), 15u);
    EXPECT_EQ(absence.GetSeuilAlerteFamille(), c.famille) << c.version.EnChaine();
    EXPECT_EQ(absence.GetSeuilAlerteAcademie(), c.famille == 3 ? 4 : 8) << c.version.EnChaine();
    EXPECT_EQ(absence.GetSaisieAbsDElevesEnStageAutorise(), c.stage) << c.version.EnChaine();
    EXPECT_EQ(absence.GetReglerAdminAbsDElevesSortis(), c.reglerSortis) << c.version.EnChaine();
    // The four idents have no field in the block. The record keeps them apart, for whoever needs
    // them after the reading, hence the access through its own type.
    auto& record = dynamic_cast<TRuzParametresAbsenceEleve&>(base.Record("ABS"));
    EXPECT_EQ(record.IdentsModelesAnciens(), (std::array<uint32_t, 4>{11, 12, 13, 14}));
  }
}

// A one-pixel 24-bit Windows bitmap.
const Octets KBitmapIdentiteEssai = {
    'B',  'M',  58,   0, 0,    0,    0, 0, 0,    0,    54, 0, 0, 0,                     // file head
    40,   0,    0,    0, 1,    0,    0, 0, 1,    0,    0,  0, 1, 0, 24, 0, 0, 0, 0, 0,  // info head
    4,    0,    0,    0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0,  //
    0x20, 0x40, 0x80, 0};                                                               // one pixel

// How many images follow the name depends on both values: none for one product at 19.5 where the
// other already has one, and three at 21. A wrong choice shows in the bytes left or in a missing
// picture.
TEST_F(ParametresRuzBaseMrv, TheStampRecordReadsEachFormByProductAndVersion) {
  const Octets image =
      Entier(static_cast<int32_t>(KBitmapIdentiteEssai.size())) + KBitmapIdentiteEssai;
  const struct {
    TypeVersion version;
    uint8_t produit;
    Octets corps;
    bool signature;
    bool cachet;  // a JPEG of the bitmap
  } cas[] = {
      {{19, 5, 0, 0}, PQS_ZAV, {}, false, false},
      {{20, 0, 0, 0}, PQS_ZAV, image, true, false},
      {{19, 5, 0, 0}, PQS_CALVANE, image, true, false},
      {{21, 0, 0, 0}, PQS_CALVANE, image + Entier(0) + image, true, true},
  };
  for (const auto& c : cas) {
    TBaseParametresMrvEssai base(c.version, c.produit);
    auto& identite = base.Bloc<TParametresIdentite>();
    EXPECT_EQ(base.LireRecord("PID", Chaine("PID") + c.corps), 0) << c.version.EnChaine();
    const auto jpeg = [](const std::vector<uint8_t>& AOctets) {
      // A JPEG starts with FF D8. The source is a bitmap, so finding these bytes proves that the
      // picture was converted and not copied.
      return AOctets.size() > 2 && AOctets[0] == 0xFF && AOctets[1] == 0xD8;
    };
    EXPECT_EQ(jpeg(identite.GetContenuJpegSignature()), c.signature) << c.version.EnChaine();
    EXPECT_TRUE(identite.GetContenuJpegSignatureAdj().empty()) << c.version.EnChaine();
    EXPECT_EQ(jpeg(identite.GetContenuJpegCachet()), c.cachet) << c.version.EnChaine();
  }
}

TEST_F(ParametresRuzBaseMrv, TheCurrentStampIsItsLengthThenItsBytes) {
  const Octets cas[] = {Chaine("PID") + Entier(3) + Octets{1, 2, 3}, Chaine("PID") + Entier(0)};
  for (const Octets& octets : cas) {
    TBaseParametresMrvEssai base(TypeVersion{22, 0, 0, 0});
    EXPECT_EQ(base.LireRecord("PID", octets), 0);
    // 11 is the 7 bytes of the name plus the 4 of the length, leaving 3 bytes of picture in the
    // first case and none in the second.
    EXPECT_EQ(base.Bloc<TParametresIdentite>().GetContenuJpegCachet().size(), octets.size() - 11);
    EXPECT_EQ(base.EcrireRecord("PID"), octets);
  }
  TBaseParametresMrvEssai base(TypeVersion{24, 0, 0, 0});
  // The record announces 1,000 bytes and holds 2. The reading has to fail rather than give a
  // shorter picture.
  EXPECT_THROW(base.LireRecord("PID", Chaine("PID") + Entier(1000) + Octets{1, 2}), EReadError);
}

// The single-user record: a flag, the passwords, the short records with
// their last flag twice, a canary, then the long records.
Octets MonoposteEssai(const Octets& AMotsDePasse) {
  const Octets court0 = Octets(9, 1) + Entier(0) + Entier(1) + Octets{1, 0, 0};
  // The three last bytes carry two flags, the second written twice: 0, 1, 1 means false then true.
  // The copy has to be consumed on reading and produced again on writing.
  const Octets court1 = Octets(9, 0) + Entier(0) + Entier(1) + Octets{0, 1, 1};
  const Octets long0 = Octets(9, 1) + Entier(7) + Entier(1) + Octets{1, 1, 1, 0, 1};
  const Octets long1 = Octets(9, 0) + Entier(0) + Entier(1) + Octets{0, 0, 0, 0, 0};
  return Chaine("MON") + Octets{0} + AMotsDePasse + court0 + court1 + KCanaryParametresEssai +
         long0 + long1;
}

TEST_F(ParametresRuzBaseMrv, TheSingleUserRecordHoldsPasswordsThenShortThenLongModes) {
  TypeMotDePasseChiffre secret;
  secret.Creer("secret");
  // Two passwords, each followed by sixteen zero bytes that belong to the stored form.
  const Octets motsDePasse =
      Chaine(secret.EnChaine()) + Octets(16, 0) + Chaine(secret.EnChaine()) + Octets(16, 0);
  const Octets octets = MonoposteEssai(motsDePasse);
  TBaseParametresMrvEssai base(TypeVersion{24, 0, 0, 0});
  EXPECT_EQ(base.LireRecord("MON", octets), 0);
  const auto& monoposte = base.Bloc<TParametresMonoposte>();
  // Passwords are numbered from 1, so 2 is the second and last.
  EXPECT_TRUE(monoposte.GetMotDePasseMonoposte(2).MemeValeurQue("secret"));
  EXPECT_EQ(monoposte.GetModeMonoposte(0).Cardinal1, 7u);
  EXPECT_TRUE(monoposte.GetModeMonoposteCourt(1).DrapeauxFinaux[1]);
  EXPECT_FALSE(monoposte.GetModeMonoposteCourt(1).DrapeauxFinaux[0]);
  EXPECT_EQ(base.EcrireRecord("MON"), octets);

  // A changed canary byte stops the reading.
  Octets abime = octets;
  // The offset passes the name, the first flag, the passwords and the two short modes of 9 + 8 + 3
  // = 20 bytes, and lands on the first byte of the canary.
  abime[Chaine("MON").size() + 1 + motsDePasse.size() + 2 * (9 + 8 + 3)] ^= 1;
  TBaseParametresMrvEssai autre(TypeVersion{24, 0, 0, 0});
  EXPECT_ANY_THROW(autre.LireRecord("MON", abime));
}

TEST_F(ParametresRuzBaseMrv, OldSingleUserPasswordsAreTheirFixedFormsComparedWithoutCase) {
  // The old form: a 4-byte key, then the UTF-16 text enciphered with it.
  Octets ancien = {5, 6, 7, 8};
  for (const char16_t c : std::u16string(u"Secret"))
    ancien = ancien + Octets{static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8)};
  // 4 bytes of key and 24 of text. "Secret" fills 12 of them, and the zeros up to 28 are added
  // before the enciphering, so they are enciphered with the rest.
  ancien.resize(28, 0);
  ChiffrerBuffer(ancien.data() + 4, ancien.data() + 4, 24, ancien.data(), 4);
  for (const uint8_t produit : {PQS_CALVANE, PQS_ZAV}) {
    TBaseParametresMrvEssai base(TypeVersion{21, 0, 0, 0}, produit);
    EXPECT_EQ(base.LireRecord("MON", MonoposteEssai(ancien + ancien)), 0);
    const TypeMotDePasseChiffre& lu = base.Bloc<TParametresMonoposte>().GetMotDePasseMonoposte(1);
    EXPECT_TRUE(lu.MemeValeurQue("Secret")) << int(produit);
    // The comparison mode is not in the record. The reader chooses it by product, so equal bytes
    // give two different modes.
    EXPECT_EQ(lu.FModeComparaison, produit == PQS_CALVANE ? 3u : 1u) << int(produit);
  }
}

// The properties of the current form: dates, card, identifiers, drive.
Octets ProprieteCouranteEssai(double ADateModification) {
  return Chaine("PROP") + DoubleParametresEssai(2.5) + KCanaryParametresEssai +
         Chaine("<CARTEIDENTITE/>") + Entier(77) + Entier(5) + KCanaryParametresEssai +
         DoubleParametresEssai(ADateModification) + Entier(3) + Chaine("ext4") + Entier(0x10);
}

TEST_F(ParametresRuzBaseMrv, ThePropertiesWrittenWithoutIdentifierAreTheSameTwice) {
  TBaseParametresMrvEssai base(TypeVersion{24, 0, 5, 0});
  ASSERT_EQ(base.LireRecord("PROP", ProprieteCouranteEssai(45000)), 0);
  EXPECT_EQ(base.Bloc<TParametresPropriete>().GetIdentificateurBase(), 77u);
  base.Ruz->ActiverEtat(TRuzBase::kEtatSansIdentifiant);
  // In this state the writer puts 0 in place of the date, although the record was read with 45000.
  // Whole blocks can then be compared byte for byte, which other tests of this suite rely on.
  EXPECT_EQ(base.EcrireRecord("PROP"), ProprieteCouranteEssai(0));
  EXPECT_EQ(base.EcrireRecord("PROP"), ProprieteCouranteEssai(0));
  // Otherwise the date of the write.
  base.Ruz->DesactiverEtat(TRuzBase::kEtatSansIdentifiant);
  const Octets ecrit = base.EcrireRecord("PROP");
  // A normal write puts the new date in the block itself as well as in the bytes, so writing is
  // not free of effect on the parameters.
  EXPECT_GT(base.Bloc<TParametresPropriete>().GetDateDerniereModification(), 45000);
  EXPECT_NE(ecrit, ProprieteCouranteEssai(0));
}

TEST_F(ParametresRuzBaseMrv, ThePropertiesTellTheFileSystemOfTheBaseFile) {
  const std::filesystem::path chemin =
      std::filesystem::temp_directory_path() /
      ("proprietes_volume_essai_" + std::to_string(IdentifiantProcessus()) + ".cvl");
  std::ofstream(chemin) << "base";
  TInformationsVolume attendu;
  // The expected values are read from the real volume, as they differ from one machine to another.
  ASSERT_TRUE(LireInformationsVolume(chemin.string(), attendu));
  TBaseParametresMrvEssai base(TypeVersion{24, 0, 5, 0});
  ASSERT_EQ(base.LireRecord("PROP", ProprieteCouranteEssai(0)), 0);
  base.Ruz->ActiverEtat(TRuzBase::kEtatSansIdentifiant);
  // Naming the base is what makes the writer ask the volume. In the tests without a name the drive
  // fields go out as they were read.
  base.Ruz->SetNomBase(chemin.string());
  const Octets ecrit = base.EcrireRecord("PROP");
  // Removed only after the write, which needs the file to exist in order to find its volume.
  std::filesystem::remove(chemin);
  const Octets debut = ProprieteCouranteEssai(0);
  // Everything up to the drive as read, then the drive of the file.
  const size_t fin = debut.size() - 4 - Chaine("ext4").size() - 4;
  EXPECT_EQ(ecrit, Octets(debut.begin(), debut.begin() + static_cast<std::ptrdiff_t>(fin)) +
                       Entier(attendu.TypeLecteur) + Chaine(attendu.NomSysteme) +
                       Entier(static_cast<int32_t>(attendu.Flags)));
}

TEST_F(ParametresRuzBaseMrv, OldPropertiesPassOverTheirUnknownGroupsByTheirCanaries) {
  // The content of these groups is arbitrary: the reader does not decode them but moves on until
  // it meets a canary. Two canaries in a row, as after the first group, make an empty group.
  const Octets groupe1 = Entier(1) + Chaine("x") + Octets{0, 1, 2};
  const Octets groupe3 = Octets{9, 9} + DoubleParametresEssai(4);
  const Octets ancien = Chaine("PROP") + groupe1 + KCanaryParametresEssai + KCanaryParametresEssai +
                        DoubleParametresEssai(2.5) + KCanaryParametresEssai +
                        Chaine("<CARTEIDENTITE/>") + KCanaryParametresEssai + groupe3 +
                        KCanaryParametresEssai + Entier(77) + Entier(5) + KCanaryParametresEssai;
  const Octets fin = DoubleParametresEssai(45000) + Entier(3) + Chaine("ext4") + Entier(0x10);
  const struct {
    TypeVersion version;
    Octets octets;
  } cas[] = {{{21, 0, 0, 0}, ancien + Chaine("jete") + fin}, {{23, 0, 0, 0}, ancien + fin}};
  for (const auto& c : cas) {
    TBaseParametresMrvEssai base(c.version);
    EXPECT_EQ(base.LireRecord("PROP", c.octets), 0) << c.version.EnChaine();
    const auto& propriete = base.Bloc<TParametresPropriete>();
    EXPECT_EQ(propriete.GetCarteIdentite(), "<CARTEIDENTITE/>");
    EXPECT_EQ(propriete.GetProfesseurProprietaire(), 5u);
    EXPECT_EQ(propriete.GetNomSystemeBase(), "ext4") << c.version.EnChaine();
    EXPECT_EQ(propriete.GetFlagSysteme(), 0x10u);
  }
  // A group that no canary closes.
  TBaseParametresMrvEssai base(TypeVersion{23, 0, 0, 0});
  try {
    // The search for the canary reaches the end of the bytes. It must end there with the usual
    // message, not run on or accept the group.
    base.LireRecord("PROP", Chaine("PROP") + groupe1);
    ADD_FAILURE();
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_STREQ(e.what(), "Canary non vérifié (décalage ?)");
  }
}

// Fields 1 to 15 of the configuration, the same in every form from 23.
Octets ConfigurationChamps1A15Essai() {
  // The lengths here are shared by the three forms of the test. The eleven flags near the end are
  // the default services, with the last one, index 10, set.
  return Octets{1, 0} + Chaine("c") + Octets{1} + Int64ParametresEssai(0x6) + Chaine("index.html") +
         Octets{0, 1} + Entier(500) + Entier(9) + Octets{1, 0, 1} + KCanaryParametresEssai +
         Octets{1, 0} + KCanaryParametresEssai + KCanaryParametresEssai +
         Octets{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1} + KCanaryParametresEssai;
}
const Octets KConfigurationFinEssai =
    Octets{0} + DoubleParametresEssai(44000) + Entier(1) + Entier(1) + Entier(0) + Entier(1);

// The automatic disconnection left the configuration. Only the base of 23 still gives its stored
// values, a flag set and 600; the base of 24.0.3 holds the same bytes, but they are passed over
// and the defaults false and 7200 stay.
TEST_F(ParametresRuzBaseMrv, TheConfigurationRecordReadsTheDisconnectionOfOlderBases) {
  const Octets deconnexion =
      KCanaryParametresEssai + Octets{1} + Entier(600) + KCanaryParametresEssai;
  const Octets champs16A21 = Octets{1, 0, 1, 0, 1} + Entier(8);
  const Octets courant = Chaine("PCF") + ConfigurationChamps1A15Essai() + champs16A21 + Octets{1} +
                         KConfigurationFinEssai;
  const struct {
    TypeVersion version;
    Octets octets;
    bool deconnexion;
    uint32_t delai;
    bool miseAJourBrevet;
  } cas[] = {
      {{24, 0, 5, 0}, courant, false, 7200, true},
      {{24, 0, 3, 0},
       Chaine("PCF") + ConfigurationChamps1A15Essai() + deconnexion + champs16A21 + Octets{1} +
           KConfigurationFinEssai,
       false,
       7200,
       false},
      {{23, 0, 0, 0},
       Chaine("PCF") + Octets{0} + ConfigurationChamps1A15Essai() + deconnexion + champs16A21 +
           Octets{0, 1},
       true,
       600,
       false},
  };
  for (const auto& c : cas) {
    TBaseParametresMrvEssai base(c.version);
    auto& configuration = base.Bloc<TParametresConfiguration>();
    // Set to true beforehand, so the false expected from the two older forms shows that the reader
    // clears it.
    configuration.SetMiseAJourBrevet(true);
    EXPECT_EQ(base.LireRecord("PCF", c.octets), 0) << c.version.EnChaine();
    // Disconnection values are kept by the record and not by the parameter block, so they are
    // asked of the record.
    auto& record = dynamic_cast<TRuzParametresConfiguration&>(base.Record("PCF"));
    EXPECT_EQ(record.DeconnexionAutomatique(), c.deconnexion) << c.version.EnChaine();
    EXPECT_EQ(record.DelaiDeconnexion(), c.delai) << c.version.EnChaine();
    EXPECT_EQ(configuration.GetMiseAJourBrevet(), c.miseAJourBrevet) << c.version.EnChaine();
    EXPECT_EQ(configuration.GetFichierRacineHTML(), "index.html");
    EXPECT_EQ(configuration.GetParametresServiceParDefaut(10), true);
    EXPECT_EQ(configuration.GetTailleMinMotDePasse(), 8);
    EXPECT_EQ(configuration.GetGestionGAEVDansCalvane(), true) << c.version.EnChaine();
  }
  TBaseParametresMrvEssai base(TypeVersion{24, 0, 5, 0});
  ASSERT_EQ(base.LireRecord("PCF", courant), 0);
  EXPECT_EQ(base.EcrireRecord("PCF"), courant);
}

TEST_F(ParametresRuzBaseMrv, OldWeekLabelsBringTheTimeAndSequenceLabelsOfTheGrid) {
  TBaseParametresMrvEssai base(TypeVersion{23, 0, 0, 0});
  // Two sequences a day, to agree with the count stored in the record below.
  base.Bloc<TParametresGrille>().SetSequencesParJour(2);
  auto* horaires = dynamic_cast<TXiLibelleHoraire*>(
      base.Base->GetTableFromType(TXiLibelleHoraire::ClasseStatique()));
  auto* sequences = dynamic_cast<TXiSequenceHoraire*>(
      base.Base->GetTableFromType(TXiSequenceHoraire::ClasseStatique()));
  ASSERT_NE(horaires, nullptr);
  ASSERT_NE(sequences, nullptr);
  const uint32_t avantHoraires = horaires->NombreArticles();
  const uint32_t avantSequences = sequences->NombreArticles();
  Octets octets = Chaine("LIBL") + Chaine("A") + Chaine("B") + KCanaryParametresEssai + Entier(2);
  // Two time labels per sequence, its start and its end: 8 and 9 o'clock for the first, 10 and 11
  // for the second. The second byte of each, i % 2, is the printing flag, so it is set on the ends
  // only.
  for (int32_t i = 0; i < 4; ++i)
    octets =
        octets + DoubleParametresEssai((8 + i) / 24.0) + Octets{1, static_cast<uint8_t>(i % 2)};
  octets = octets + KCanaryParametresEssai + Chaine("M1") + Octets{1, 0} + Chaine("M2") +
           Octets{0, 1} + KCanaryParametresEssai;
  EXPECT_EQ(base.LireRecord("LIBL", octets), 0);
  EXPECT_EQ(base.Bloc<TParametresLibelle>().GetLibelleSemaineB(), "B");
  // 2 sequences give 4 time labels and 2 sequence labels, added to the rows already there.
  EXPECT_EQ(horaires->NombreArticles(), avantHoraires + 4);
  EXPECT_EQ(sequences->NombreArticles(), avantSequences + 2);
  TypeLibelleHoraire fin;
  // Sequence 1 and its end make the fourth stored label, i = 3, which is 11 o'clock with its
  // printing flag set.
  ASSERT_TRUE(horaires->LireLibelle(1, TypePositionPlage::H_Fin, fin));
  EXPECT_EQ(fin.StrHoraire, TXiLibelleHoraire::StrHoraireDeHeure(11 / 24.0));
  EXPECT_TRUE(fin.AffichageImpression);
  TypeSequenceHoraire seconde;
  sequences->LireArticle(sequences->TrouverSequenceHoraire(1), seconde);
  EXPECT_EQ(seconde.Code, "M2");
  EXPECT_TRUE(seconde.AffichageImpression);

  // A count beyond the bytes of the record is refused before any row.
  TBaseParametresMrvEssai autre(TypeVersion{23, 0, 0, 0});
  // A million sequences are announced with no byte behind them, so the count is not trusted and
  // the reading fails.
  EXPECT_THROW(autre.LireRecord("LIBL", Chaine("LIBL") + Chaine("A") + Chaine("B") +
                                            KCanaryParametresEssai + Entier(1000000)),
               EReadError);
}

// The part common to the exports of both kinds; what follows it, a flag or a canary at once,
// depends on the kind.
Octets ExportTachesAutoEssai(uint8_t AActiver, int32_t AHeure) {
  return Octets{AActiver} + Entier(0x3) + Octets{1, 0} + Entier(AHeure) + Octets{1} +
         DoubleParametresEssai(1.0 / 24);
}

// The automatic tasks of the current form with calendar periods of the given hours.
Octets TachesAutoCourantesEssai(const std::array<double, 5>& AHeures) {
  Octets o = Chaine("PTA");
  // The exports of the first kind have one more flag before their canary, those of the second do
  // not. Their hours, 480 and 481 then 600 and 601, tell the four apart.
  for (int32_t i = 0; i < 2; ++i)
    o = o + ExportTachesAutoEssai(1, 480 + i) + Octets{1} + KCanaryParametresEssai;
  for (int32_t i = 0; i < 2; ++i)
    o = o + ExportTachesAutoEssai(0, 600 + i) + KCanaryParametresEssai;
  o = o + KCanaryParametresEssai + Entier(2) + DoubleParametresEssai(0.25) + Entier(30) +
      Chaine("/zav");
  for (int32_t i = 0; i < 9; ++i) o = o + DoubleParametresEssai(44000 + i);
  o = o + Entier(0) + DoubleParametresEssai(44100) + Entier(1) + Octets{1, 0, 1} +
      KCanaryParametresEssai + KCanaryParametresEssai;
  o = o + Octets{1, 1} + Chaine("R") + Chaine("https://x") + Octets{1} + KCanaryParametresEssai;
  for (double heures : AHeures)
    o = o + Octets{1, 0} + Entier(7) + Octets{1} + DoubleParametresEssai(heures / 24);
  return o + KCanaryParametresEssai;
}

TEST_F(ParametresRuzBaseMrv, CalendarExportsAreReadAtMostEveryTwoHours) {
  TBaseParametresMrvEssai base(TypeVersion{24, 0, 5, 0});
  EXPECT_EQ(base.LireRecord("PTA", TachesAutoCourantesEssai({1, 3, 2, 1.5, 4})), 0);
  auto& taches = base.Bloc<TParametresTachesAuto>();
  EXPECT_EQ(taches.GetParametresLectureAutoZav().RepertoireDeLecture, "/zav");
  EXPECT_EQ(taches.GetParametresLectureAutoZav().DateGenerationZav[8], 44008);
  EXPECT_EQ(taches.GetInfoExportCasIdProduit().Destinataire, DEIP_Kosmos);
  EXPECT_EQ(taches.GetParametresExportBaseENT(true).HeureExport, 601u);
  // The periods of 1 hour and 1.5 hours have been raised to 2; those of 2, 3 and 4 are unchanged.
  // The correction is made for good, since it is written back.
  EXPECT_EQ(base.EcrireRecord("PTA"), TachesAutoCourantesEssai({2, 3, 2, 2, 4}));
}

TEST_F(ParametresRuzBaseMrv, AutomaticTasksOfAVeryOldBaseHoldNoSecondKindExports) {
  Octets a1 = Octets{1} + Entier(1) + Chaine("d") + Entier(2) + DoubleParametresEssai(3) +
              KCanaryParametresEssai;
  Octets a2 = Octets{1} + Entier(1) + Entier(2) + Chaine("d") + Entier(3) + KCanaryParametresEssai;
  // Compared with the current form, the exports of the first kind lack their last flag and the
  // second kind is absent altogether; four groups of another shape follow.
  const Octets octets = Chaine("PTA") + ExportTachesAutoEssai(1, 480) + KCanaryParametresEssai +
                        ExportTachesAutoEssai(1, 481) + KCanaryParametresEssai + a1 + a1 + a2 + a2;
  TBaseParametresMrvEssai base(TypeVersion{16, 0, 1, 0});
  auto& taches = base.Bloc<TParametresTachesAuto>();
  TypeParametresExportAuto autre;
  autre.Activer = true;
  // 999 and the activation stand for settings from before the reading. They must not survive, so
  // the reader resets what the record does not hold: the hour comes back as 0 and the export is
  // off.
  autre.HeureExport = 999;
  taches.SetParametresExportBaseENT(false, autre);
  EXPECT_EQ(base.LireRecord("PTA", octets), 0);
  EXPECT_EQ(taches.GetParametresExportAuto(true).HeureExport, 481u);
  // The flag is not in these bytes; it is the reader that sets it for such an old base.
  EXPECT_TRUE(taches.GetParametresExportAuto(true).Export2012);
  EXPECT_EQ(taches.GetParametresExportBaseENT(false).HeureExport, 0u);
  EXPECT_FALSE(taches.GetParametresExportBaseENT(false).Activer);
}

// Goes one level up: the parameter block is written as part of the header of an image, then read
// from it into a second base. The block has to be the same as the one written alone, which the
// search below relies on.
TEST_F(ParametresRuzBaseMrv, TheImageCarriesTheParameterBlockAndReadsItBack) {
  const TDescriptionFormatImage format{0x1653, PQS_CALVANE, TypeEncodage::UTF8, true, nullptr};
  TBaseParametresMrvEssai source(TypeVersion{24, 0, 5, 0});
  source.Bloc<TParametresLibelle>().SetLibelleSemaineA("image");
  // Without identifier the properties carry no date: both writes are alike.
  source.Ruz->ActiverEtat(TRuzBase::kEtatSansIdentifiant);
  const std::string bloc = source.Ecrire();
  TMemoryStream flux;
  {
    TBinaryFormatter binaire(flux);
    TRuzDatabaseFormatter formateur(binaire, format);
    formateur.SetContexte(TRef<IContexteSerialisation>(source.Ruz.get()));
    // Product and version of the writer are given before the header is written, as the header
    // describes who wrote it.
    formateur.SetEcrivain(PQS_CALVANE, TypeVersion{24, 0, 5, 0});
    TRef<IErreur> erreur;
    formateur.EcrireEnteteBase(erreur);
    formateur.SetContexte(nullptr);
  }
  const std::string image(flux.Octets());
  // The block follows its tag and its size.
  const std::string entete =
      std::string(Vue(Chaine("PARAM") + Entier(static_cast<int32_t>(bloc.size()))));
  // The size in front of the block is the number of its bytes, so searching for tag, size and
  // block together checks all three and their order.
  ASSERT_NE(image.find(entete + bloc), std::string::npos);

  TBaseParametresMrvEssai cible(TypeVersion{24, 0, 5, 0});
  flux.SetPosition(0);
  TBinaryFormatter binaire(flux);
  TRuzDatabaseFormatter formateur(binaire, format);
  // The header is read into the base given as context, so each formatter needs its own: the source
  // for writing, `cible` for reading.
  formateur.SetContexte(TRef<IContexteSerialisation>(cible.Ruz.get()));
  TRef<IErreur> erreur;
  formateur.LireEnteteBase(erreur);
  formateur.SetContexte(nullptr);
  EXPECT_EQ(cible.Bloc<TParametresLibelle>().GetLibelleSemaineA(), "image");
}

// A parameter block holding one record of each block, in the base file's order, reads whole on
// the server's records: every value changed in the source comes back, and the read base writes
// the very same block.
TEST_F(ParametresRuzBaseMrv, ABaseImageOfOneRecordPerBlockLoadsWhole) {
  using TBase = TBaseParametresMrvEssai;
  // Each row changes one value and tells whether a base holds the changed value. Flags are
  // inverted and not set to true, so the row stays useful whatever the default is; their check
  // builds a fresh base to learn that default.
  const struct {
    const char* record;
    std::function<void(TBase&)> changer;
    std::function<bool(TBase&)> relu;
  } cas[] = {
      {"LIBL", [](TBase& b) { b.Bloc<TParametresLibelle>().SetLibelleSemaineA("Semaine A"); },
       [](TBase& b) { return b.Bloc<TParametresLibelle>().GetLibelleSemaineA() == "Semaine A"; }},
      {"CVL", [](TBase& b) { b.Bloc<TParametresNotation>().SetEcartHyperNoteHaut(7); },
       [](TBase& b) { return b.Bloc<TParametresNotation>().GetEcartHyperNoteHaut() == 7; }},
      {"ABS",
       [](TBase& b) {
         auto& bloc = b.Bloc<TParametresAbsenceEleve>();
         bloc.SetPriseEnCompteCoursCalculDansDJ(!bloc.GetPriseEnCompteCoursCalculDansDJ());
       },
       [](TBase& b) {
         TBase defaut(TypeVersion{24, 0, 5, 0});
         return b.Bloc<TParametresAbsenceEleve>().GetPriseEnCompteCoursCalculDansDJ() !=
                defaut.Bloc<TParametresAbsenceEleve>().GetPriseEnCompteCoursCalculDansDJ();
       }},
      {"PCF",
       [](TBase& b) {
         auto& bloc = b.Bloc<TParametresConfiguration>();
         bloc.SetNomFichierDOS(!bloc.GetNomFichierDOS());
       },
       [](TBase& b) {
         TBase defaut(TypeVersion{24, 0, 5, 0});
         return b.Bloc<TParametresConfiguration>().GetNomFichierDOS() !=
                defaut.Bloc<TParametresConfiguration>().GetNomFichierDOS();
       }},
      {"RESS",
       [](TBase& b) { b.Bloc<TParametresRessources>().SetValeurQuotiteProfesseurParDefaut(17.5); },
       [](TBase& b) {
         return b.Bloc<TParametresRessources>().GetValeurQuotiteProfesseurParDefaut() == 17.5;
       }},
      {"PROP", [](TBase& b) { b.Bloc<TParametresPropriete>().SetTypeLecteur(3); },
       [](TBase& b) { return b.Bloc<TParametresPropriete>().GetTypeLecteur() == 3; }},
      {"IMP", [](TBase& b) { b.Bloc<TParametresImpression>().SetSeuilAlarmeNombrePages(77); },
       [](TBase& b) { return b.Bloc<TParametresImpression>().GetSeuilAlarmeNombrePages() == 77; }},
      {"PGEP", [](TBase& b) { b.Bloc<TParametresGEP>().SetNumeroServiceGEPAGenerer(42); },
       [](TBase& b) { return b.Bloc<TParametresGEP>().GetNumeroServiceGEPAGenerer() == 42; }},
      {"CALC", [](TBase& b) { b.Bloc<TParametresCalculateur>().SetMaxContraintesParRessource(9); },
       [](TBase& b) {
         return b.Bloc<TParametresCalculateur>().GetMaxContraintesParRessource() == 9;
       }},
      {"CTCT", [](TBase& b) { b.Bloc<TParametresContact>().SetIndicatifTelephonique("+262"); },
       [](TBase& b) { return b.Bloc<TParametresContact>().GetIndicatifTelephonique() == "+262"; }},
      {"SIT", [](TBase& b) { b.Bloc<TParametresSite>().SetMaxChangements(0, 5); },
       [](TBase& b) { return b.Bloc<TParametresSite>().GetMaxChangements(0) == 5; }},
      {"PTA",
       [](TBase& b) {
         auto& bloc = b.Bloc<TParametresTachesAuto>();
         TypeParametresLectureAutoZav lecture = bloc.GetParametresLectureAutoZav();
         lecture.RepertoireDeLecture = "/ecole/import/";
         // The structure is read, changed and set back as a whole, which leaves its other fields
         // at their defaults.
         lecture.MisEnPause = true;
         bloc.SetParametresLectureAutoZav(lecture);
       },
       [](TBase& b) {
         const auto& lecture = b.Bloc<TParametresTachesAuto>().GetParametresLectureAutoZav();
         return lecture.RepertoireDeLecture == "/ecole/import/" && lecture.MisEnPause;
       }},
      {"STAT",
       [](TBase& b) {
         auto& bloc = b.Bloc<TParametresStatistiques>();
         bloc.SetCompterTrousAutourDPClasse(!bloc.GetCompterTrousAutourDPClasse());
       },
       [](TBase& b) {
         TBase defaut(TypeVersion{24, 0, 5, 0});
         return b.Bloc<TParametresStatistiques>().GetCompterTrousAutourDPClasse() !=
                defaut.Bloc<TParametresStatistiques>().GetCompterTrousAutourDPClasse();
       }},
  };
  TBase source(TypeVersion{24, 0, 5, 0});
  // Without identifier the properties carry no date: writes of equal blocks are alike.
  source.Ruz->ActiverEtat(TRuzBase::kEtatSansIdentifiant);
  // Kept to show further down that the changes reached the bytes at all; equal images would make
  // the round trip prove nothing.
  const std::string defaut = source.Ecrire();
  for (const auto& c : cas) c.changer(source);
  const std::string image = source.Ecrire();
  EXPECT_EQ(NomsDansBloc(image).size(), kRuzParametresMrv.size());

  TBase cible(TypeVersion{24, 0, 5, 0});
  // The target needs the same state as the source. Without it the last write would put in the
  // current date and the two images would differ.
  cible.Ruz->ActiverEtat(TRuzBase::kEtatSansIdentifiant);
  ASSERT_EQ(MessageLecture(cible, image), "");
  for (const auto& c : cas) {
    // First the check must fail on a fresh base, or it would pass on the target without anything
    // being read. The object is made through a pointer because the check takes a non-const
    // reference, which a temporary cannot bind to; it lives until the end of the statement.
    EXPECT_FALSE(c.relu(*std::make_unique<TBase>(TypeVersion{24, 0, 5, 0}))) << c.record;
    EXPECT_TRUE(c.relu(cible)) << c.record;
  }
  EXPECT_NE(image, defaut);
  // Compares the whole block, so a field that is read but not written back, or the reverse, shows
  // here even if no row of the table looks at it.
  EXPECT_EQ(cible.Ecrire(), image);
}

}  // namespace
}  // namespace calvane
