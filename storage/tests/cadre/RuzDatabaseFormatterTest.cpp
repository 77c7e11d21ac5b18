/*
 * Exercises the formatter that reads, writes, outlines and copies base images, by comparing exact
 * bytes. Small builders assemble heads and blocks by hand, so the expected images do not come from
 * the code under test. The fixture owns a base of four data whose bodies are raw bytes; Ecrire and
 * Lire run the formatter over it in the order a base would, head first, then data blocks, then
 * commands. Derived fixtures add the older heads and the copies made through a skeleton. The
 * string and integer helpers put a four-byte count before a string's characters.
 */
#include <gtest/gtest.h>

#include "foundation/basestockee/CommandeModification.h"
#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/cadre/RuzDatabaseFormatter.h"
#include "storage/cadre/RuzFormattersMrv.h"
#include "storage/cadre/SqueletteRuzFichier.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;

// A stored datum whose body is raw bytes; it reads as many bytes as it is
// told, and may read a string first.
class TDonneeImageEssai : public TCustomRuzDonnee {
  CALVANE_CLASSE(TDonneeImageEssai, TCustomRuzDonnee)

 public:
  TDonneeImageEssai(std::string ANom, Octets AContenu)
      : TCustomRuzDonnee(std::move(ANom)),
        Contenu(std::move(AContenu)),
        ALire(static_cast<int32_t>(Contenu.size())) {}

  // Must stay declared before ALire, whose initialiser takes the size from this member once the
  // constructor's parameter has been moved from.
  Octets Contenu;
  // Number of bytes LireDonnees asks for, by default the size of Contenu. It does not follow the
  // size written in the block, which lets a test make the two disagree.
  int32_t ALire;
  bool LireUneChaine = false;
  // What the last read asked for and got, kept apart from Contenu so that written and read bytes
  // can be told apart.
  Octets Lu;
  std::string ChaineLue;

 protected:
  void LireEntete(IFormatter&, TRef<IErreur>& AErreur) override { AErreur.Reset(); }
  void LireDonnees(IFormatter& AFormateur, TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    if (LireUneChaine) AFormateur.LireString(ChaineLue);
    Lu.assign(static_cast<size_t>(ALire), 0);
    // A short read must raise, otherwise Lu would keep the zeros it was filled with and pass for
    // data. Nothing is read when ALire is 0.
    if (ALire > 0 && AFormateur.LireOctets(Lu.data(), ALire) != ALire)
      throw EReadError("Erreur de lecture du flux");
  }
  void EcrireEntete(IFormatter&, TRef<IErreur>& AErreur) override { AErreur.Reset(); }
  void EcrireDonnees(IFormatter& AFormateur, TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    if (!Contenu.empty())
      AFormateur.EcrireOctets(Contenu.data(), static_cast<int32_t>(Contenu.size()));
  }
};

// A base of three data: the parameters' holder, a table and the notifications.
class TRuzBaseImageEssai : public TRuzBase {
  CALVANE_CLASSE(TRuzBaseImageEssai, TRuzBase)

 public:
  TRuzBaseImageEssai() : TRuzBase(0, Creer<essai::TListeFormatsVide>(), TypeVersion{24, 0, 0, 1}) {}

  // Null until InstancierParametres runs, and set again each time it does. The object is handed
  // over to the base, so this pointer must not be deleted.
  TDonneeImageEssai* Eleve = nullptr;
  TDonneeImageEssai* Observation = nullptr;

  // Written order is registration order, so the sequence of calls in InstancierParametres fixes
  // the order of the blocks in the expected images.
  std::vector<TCustomRuzDonnee*> DonneesAEcrire() const override {
    return GetDonneesParEnregistrement();
  }

 protected:
  void InstancierParametres() override {
    EnregistrerRuzDonnee(CreerPossede<TDonneeImageEssai>("PARAMBASE", Octets{}));
    Eleve = static_cast<TDonneeImageEssai*>(EnregistrerRuzDonnee(
        CreerPossede<TDonneeImageEssai>("ELEVE", Octets{0xAA, 0xBB, 0xCC, 0xDD})));
    Observation = static_cast<TDonneeImageEssai*>(EnregistrerRuzDonnee(
        CreerPossede<TDonneeImageEssai>("OBSERVATIONINDIVIDUELEVE", Octets{})));
    EnregistrerRuzDonnee(CreerPossede<TDonneeImageEssai>("NOTIFICATIONS", Octets{}));
  }
};

// The signature 0x1653 is stored low byte first, hence the 0x53, 0x16 that open the images below.
// The name translator given last is what the test on old observation blocks relies on.
const TDescriptionFormatImage KFormatImageEssai{0x1653, PQS_MORVEX, TypeEncodage::UTF8, true,
                                                &TraduireNomRuzDonneeMrv};

Octets ZerosImage(size_t ANombre) {
  return Octets(ANombre, 0);
}

// The 48-byte base head with a count, flags and an identifier.
Octets EnteteBaseImage(int32_t ANombre, uint32_t AFlags, std::string_view AIdentifiant) {
  // Layout: count in bytes 0 to 3, flags in 4 to 7, identifier length in byte 8, then its
  // characters.
  Octets octets = Entier(ANombre) + Entier(static_cast<int32_t>(AFlags));
  octets.push_back(static_cast<uint8_t>(AIdentifiant.size()));
  octets.insert(octets.end(), AIdentifiant.begin(), AIdentifiant.end());
  // Pads with zeros to the fixed size: "ID" takes 4 + 4 + 1 + 2 = 11 bytes, so 37 zeros follow. An
  // identifier longer than 39 bytes would be cut here.
  octets.resize(48, 0);
  return octets;
}

// The size counts the body alone, not the tag, the names or itself. The class name is free text
// for these tests, which find the datum by its name.
Octets BlocDonneeImage(std::string_view ANom, std::string_view AClasse, const Octets& ACorps) {
  return Chaine("DATA") + Chaine(ANom) + Chaine(AClasse) +
         Entier(static_cast<int32_t>(ACorps.size())) + ACorps;
}

// A current head (sub-version 3) of version 24.0.0.1 and product 3,
// announcing ANombre blocks, with an empty PARAM block.
Octets EnteteImage(int32_t ANombre, const Octets& AVersion = Entier(4) + Entier(24) + Entier(0) +
                                                             Entier(0) + Entier(1)) {
  // The part before the parameter block is 4 + 4 + 20 + 48 = 76 bytes with a version of four
  // parts; the block itself adds 13, of which 9 are the counted string PARAM and 4 its zero size.
  return Octets{0x53, 0x16, 0x01, 0x03} + Entier(3) + AVersion + EnteteBaseImage(ANombre, 0, "ID") +
         Chaine("PARAM") + Entier(0);
}

class RuzDatabaseFormatter : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerStockageScolaire(); }
  // Instantiates the data before a test body runs; until then Eleve and Observation are null.
  void SetUp() override { FBase->InstancierPourVersion(TypeVersion{24, 0, 0, 1}, false); }

  Octets Ecrire() {
    TMemoryStream flux;
    TBinaryFormatter binaire(flux);
    TRuzDatabaseFormatter formateur(binaire, KFormatImageEssai);
    // The formatter refers to a base that the fixture's unique_ptr owns, so the context is set
    // before the first block and taken away again before the formatter goes.
    formateur.SetContexte(TRef<IContexteSerialisation>(FBase.get()));
    // The product and version written in the head come from here, not from the product named in
    // KFormatImageEssai.
    formateur.SetEcrivain(PQS_CALVANE, TypeVersion{24, 0, 0, 1});
    TRef<IErreur> erreur;
    formateur.EcrireEnteteBase(erreur);
    for (TCustomRuzDonnee* donnee : FBase->DonneesAEcrire())
      formateur.EcrireRuzDonnee(*donnee, erreur);
    formateur.SetContexte(nullptr);
    return Contenu(flux);
  }

  // Reads an image block by block, as a base does; the errors gathered, or
  // the message of the failure that stopped it.
  struct TLecture {
    std::vector<std::string> Noms;
    std::string Erreurs;
    std::string Echec;
    int32_t Commandes = 0;
  };
  TLecture Lire(const Octets& AOctets) {
    TLecture lecture;
    TMemoryStream flux;
    flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    flux.SetPosition(0);
    TBinaryFormatter binaire(flux);
    TRuzDatabaseFormatter formateur(binaire, KFormatImageEssai);
    formateur.SetContexte(TRef<IContexteSerialisation>(FBase.get()));
    try {
      TRef<IErreur> erreur;
      formateur.LireEnteteBase(erreur);
      while (formateur.IlResteDesDonnees()) {
        TCustomRuzDonnee* donnee = nullptr;
        formateur.LireRuzDonnee(donnee, erreur);
        // The pointer stays null for a block whose name the base does not know, so Noms lists only
        // the blocks really read.
        if (donnee) lecture.Noms.push_back(donnee->GetNom());
        // Each message is closed with a semicolon, which is why an expected text for one error
        // ends with one.
        if (erreur) lecture.Erreurs += Messages(erreur) + ";";
      }
      while (formateur.IlResteDesCommandes()) {
        std::unique_ptr<TCommandeModification> commande;
        formateur.LireCommande(commande, erreur);
        ++lecture.Commandes;
      }
    } catch (EResultat& e) {
      // The error object carried by the exception holds the detailed messages; the exception's own
      // text is used only when there is none.
      const TRef<IErreur> erreur = Interroger<IErreur>(e.GetResultat());
      lecture.Echec = erreur ? Messages(erreur) : e.what();
    } catch (const Exception& e) {
      lecture.Echec = e.what();
    }
    // Placed after the handlers so that the context is also released when reading was stopped by a
    // failure.
    formateur.SetContexte(nullptr);
    // The head, version and product are copied out because the formatter is local; after a failure
    // they hold whatever had been read by then.
    FEnteteLue = formateur.EnteteBase();
    FVersionLue = formateur.VersionLue();
    FProduitLu = formateur.ProduitEcrivain();
    return lecture;
  }

  std::unique_ptr<TRuzBaseImageEssai> FBase = CreerPossede<TRuzBaseImageEssai>();
  TypeEnteteRuzBase FEnteteLue;
  TypeVersion FVersionLue;
  uint8_t FProduitLu = 0;
};

// The small image of one table and the two holders, byte for byte.
TEST_F(RuzDatabaseFormatter, WritesTheWorkedOutlineByteForByte) {
  // Gives the base the identifier and the flags that its written head must carry: 5 is found again
  // after the count of 4.
  FBase->DonnerEnteteLue("ID", 5, 0);
  // The version parts are spelled out here instead of going through the helper: 0x18 is 24, then
  // two zero parts, then 1, each in four bytes with the low byte first.
  const Octets attendu = Octets{0x53, 0x16, 0x01, 0x03} + Entier(3) + Entier(4) +
                         Octets{0x18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0, 0} + Entier(4) +
                         Entier(5) + Octets{2, 'I', 'D'} + ZerosImage(37) + Chaine("PARAM") +
                         Entier(0) + BlocDonneeImage("PARAMBASE", "TDonneeImageEssai", {}) +
                         BlocDonneeImage("ELEVE", "TDonneeImageEssai", {0xAA, 0xBB, 0xCC, 0xDD}) +
                         BlocDonneeImage("OBSERVATIONINDIVIDUELEVE", "TDonneeImageEssai", {}) +
                         BlocDonneeImage("NOTIFICATIONS", "TDonneeImageEssai", {});
  const Octets ecrit = Ecrire();
  EXPECT_EQ(ecrit, attendu);

  // Emptied so that the bytes found in it afterwards can only come from the reading below.
  FBase->Eleve->Lu.clear();
  const TLecture lecture = Lire(ecrit);
  EXPECT_EQ(lecture.Echec, "");
  EXPECT_EQ(lecture.Erreurs, "");
  EXPECT_EQ(lecture.Noms, (std::vector<std::string>{"PARAMBASE", "ELEVE",
                                                    "OBSERVATIONINDIVIDUELEVE", "NOTIFICATIONS"}));
  EXPECT_EQ(FBase->Eleve->Lu, (Octets{0xAA, 0xBB, 0xCC, 0xDD}));
  EXPECT_EQ(FEnteteLue.NombreRuzDonnees, 4);
  EXPECT_EQ(FEnteteLue.Flags, 5u);
  EXPECT_EQ(FBase->GetIdentifiant(), "ID");
  EXPECT_EQ(FProduitLu, PQS_CALVANE);
  EXPECT_EQ(FVersionLue, (TypeVersion{24, 0, 0, 1}));
}

TEST(TypeEnteteRuzBase, KeepsThirtyEightCharactersOfTheIdentifierInTheAnsiCodePage) {
  TypeEnteteRuzBase entete;
  entete.NombreRuzDonnees = 2;
  entete.IdentifiantBase = std::string(40, 'x');
  uint8_t octets[48];
  entete.Ecrire(octets);
  // Byte 8 is the length and the characters take bytes 9 to 46, so 38 fit and byte 47 stays zero.
  // The 40 characters given are cut without an error.
  EXPECT_EQ(octets[8], 38);
  EXPECT_EQ(octets[46], 'x');
  EXPECT_EQ(octets[47], 0);
  EXPECT_EQ(TypeEnteteRuzBase::Lire(octets).IdentifiantBase, std::string(38, 'x'));

  entete.IdentifiantBase = "Été";
  entete.Ecrire(octets);
  // The five UTF-8 bytes of the name become three, so the length is 3. The zero in byte 12
  // replaces an x of the previous writing into the same buffer: the unused end must be cleared,
  // not left as it was.
  EXPECT_EQ((Octets(octets + 8, octets + 13)), (Octets{3, 0xC9, 't', 0xE9, 0}));
  EXPECT_EQ(TypeEnteteRuzBase::Lire(octets).IdentifiantBase, "Été");
}

// The head of every known sub-version, and the versions that are refused.
struct TCasEnteteImage {
  const char* Nom;
  uint8_t SousVersion;
  std::vector<uint32_t> Version;
  // Empty when the head must be readable. Otherwise it is the failure expected, and Produit is
  // then not compared.
  const char* Echec;
  uint8_t Produit;
};

// Older heads name their product in a fixed field of 256 bytes, a length byte then the characters
// and zeros. The version parts follow directly, with no count before them as in later heads.
Octets BlocProduitAncien(std::string_view ANom, const std::vector<uint32_t>& AVersion) {
  Octets nom(256, 0);
  nom[0] = static_cast<uint8_t>(ANom.size());
  std::copy(ANom.begin(), ANom.end(), nom.begin() + 1);
  for (uint32_t partie : AVersion) nom = nom + Entier(static_cast<int32_t>(partie));
  return nom;
}

Octets EnteteSousVersion(const TCasEnteteImage& ACas) {
  Octets octets{0x53, 0x16, 0x01, ACas.SousVersion};
  // The base head grows with the sub-version: 0 has a block count alone, 1 adds 40 bytes of
  // identifier without flags, and 2 has the full 48 bytes.
  switch (ACas.SousVersion) {
    case 0:
      octets = octets + BlocProduitAncien("Calvane", ACas.Version) + Entier(0);
      break;
    case 1:
      octets = octets + BlocProduitAncien("zav", ACas.Version) + Entier(0) + Octets{2, 'I', 'D'} +
               ZerosImage(37);
      break;
    case 2:
      octets =
          octets + BlocProduitAncien("ORVELANDISKAR", ACas.Version) + EnteteBaseImage(0, 0, "ID");
      break;
    default:
      octets = octets + Entier(3);
      // Two more integers stand between product and version from sub-version 4 on. Their values
      // are arbitrary but not zero, so that reading them as the number of version parts would not
      // go unnoticed.
      if (ACas.SousVersion >= 4) octets = octets + Entier(77) + Entier(88);
      octets = octets + Entier(static_cast<int32_t>(ACas.Version.size()));
      for (uint32_t partie : ACas.Version) octets = octets + Entier(static_cast<int32_t>(partie));
      octets = octets + EnteteBaseImage(0, 0, "ID");
  }
  return octets + Chaine("PARAM") + Entier(0);
}

class EntetesImage : public RuzDatabaseFormatter,
                     public ::testing::WithParamInterface<TCasEnteteImage> {};

TEST_P(EntetesImage, ReadsOrRefusesTheHead) {
  const TCasEnteteImage& cas = GetParam();
  const TLecture lecture = Lire(EnteteSousVersion(cas));
  EXPECT_EQ(lecture.Echec, cas.Echec);
  if (std::string(cas.Echec).empty()) {
    TypeVersion attendue;
    // A version part takes four bytes in the file but one in TypeVersion; the greatest used here,
    // 255, still fits.
    for (uint32_t partie : cas.Version) attendue.Numeros.push_back(static_cast<uint8_t>(partie));
    EXPECT_EQ(FVersionLue, attendue);
    EXPECT_EQ(FProduitLu, cas.Produit);
    // Sub-version 0 has no place for an identifier, so the base's stays empty.
    EXPECT_EQ(FBase->GetIdentifiant(), cas.SousVersion == 0 ? "" : "ID");
  }
}

// The refused and accepted rows frame the limits: a first part of 40 is refused and 39 read, a
// second part of 10 is refused and 9 read, the fourth part may reach 255, and three parts are not
// enough. An unknown sub-version fails with another message, before its version is judged.
INSTANTIATE_TEST_SUITE_P(
    SousVersions, EntetesImage,
    ::testing::Values(
        TCasEnteteImage{"Zero", 0, {21, 0, 0, 3}, "", PQS_CALVANE},
        TCasEnteteImage{"Un", 1, {21, 1, 0, 3}, "", PQS_ZAV},
        TCasEnteteImage{"Deux", 2, {22, 0, 0, 1}, "", PQS_OV},
        TCasEnteteImage{"Trois", 3, {24, 0, 0, 1}, "", PQS_CALVANE},
        TCasEnteteImage{"Quatre", 4, {24, 0, 5, 14}, "", PQS_CALVANE},
        TCasEnteteImage{"Cinq", 5, {24, 0, 0, 1}, "Erreur lecture Entete Signature inconnue", 0},
        TCasEnteteImage{
            "TroisParties", 3, {22, 0, 0}, "Erreur lecture Entete version non raisonnable", 0},
        TCasEnteteImage{
            "Quarante", 3, {40, 0, 0, 0}, "Erreur lecture Entete version non raisonnable", 0},
        TCasEnteteImage{"DeuxiemePartieDix",
                        3,
                        {24, 10, 0, 0},
                        "Erreur lecture Entete version non raisonnable",
                        0},
        TCasEnteteImage{"QuatriemeLibre", 3, {39, 9, 9, 255}, "", PQS_CALVANE}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(RuzDatabaseFormatter, RefusesAHeadWithoutItsParameterBlock) {
  // Three bytes are one short of the signature and sub-version alone.
  EXPECT_EQ(Lire(Octets{0x53, 0x16, 0x01}).Echec, "Erreur lecture Entete FEnteteRuzFichier");
  Octets sansParam = EnteteImage(0);
  // Takes off the 13 bytes of the empty PARAM block, leaving the two heads whole so that only the
  // block added next can be at fault.
  sansParam.resize(sansParam.size() - 13);
  EXPECT_EQ(Lire(sansParam + Chaine("PARAX") + Entier(0)).Echec,
            "Erreur lecture Entete signature parametres incorrectes");
  // The tag is right but announces 9 bytes of parameters, and the image ends there.
  EXPECT_EQ(Lire(sansParam + Chaine("PARAM") + Entier(9)).Echec,
            "Erreur lecture Entete taille lue et écrites");
}

TEST_F(RuzDatabaseFormatter, SkipsAnUnknownBlockByItsSizeAndReadsTheNext) {
  // The unknown block counts among the two announced, so skipping it must still add to the number
  // of blocks read. Its three bytes have to be passed exactly, or the tag of the next block would
  // not be found.
  const TLecture lecture =
      Lire(EnteteImage(2) + BlocDonneeImage("DISPARUE", "TRuzDisparue", {1, 2, 3}) +
           BlocDonneeImage("ELEVE", "TRuzEleve", {9, 8, 7, 6}));
  EXPECT_EQ(lecture.Echec, "");
  EXPECT_EQ(lecture.Erreurs,
            "La netdonnee DISPARUE est écrite dans le fichier mais n'est plus connue (peut-être "
            "normal);");
  EXPECT_EQ(lecture.Noms, std::vector<std::string>{"ELEVE"});
  EXPECT_EQ(FBase->Eleve->Lu, (Octets{9, 8, 7, 6}));
}

TEST_F(RuzDatabaseFormatter, StopsOnABodyThatReadsOtherThanItsSize) {
  // ELEVE asks for four bytes whatever its block announces, as its Contenu has four.
  const char* attendu = "Différence de taille écrite et lue de la netdonnee ELEVE";
  // One byte left over, one byte missing: the next block is never read into.
  EXPECT_EQ(Lire(EnteteImage(1) + BlocDonneeImage("ELEVE", "TRuzEleve", {1, 2, 3, 4, 5})).Echec,
            attendu);
  EXPECT_EQ(Lire(EnteteImage(2) + BlocDonneeImage("ELEVE", "TRuzEleve", {1, 2, 3}) +
                 BlocDonneeImage("PARAMBASE", "X", {}))
                .Echec,
            attendu);
  // A size beyond the end of the file.
  Octets coupe = EnteteImage(1) + BlocDonneeImage("ELEVE", "TRuzEleve", {1, 2, 3, 4});
  // The block still announces four bytes while only three remain in the file.
  coupe.pop_back();
  EXPECT_EQ(Lire(coupe).Echec, attendu);
}

TEST_F(RuzDatabaseFormatter, ChecksTheNumberOfBlocksAnnounced) {
  const char* attendu = "Nombre de tables lues inférieur au nombre de tables écrites";
  const Octets bloc = BlocDonneeImage("ELEVE", "TRuzEleve", {1, 2, 3, 4});
  // The same failure is expected in both directions: two blocks announced for one present, and
  // none announced for one present.
  EXPECT_EQ(Lire(EnteteImage(2) + bloc).Echec, attendu);
  EXPECT_EQ(Lire(EnteteImage(0) + bloc).Echec, attendu);
  EXPECT_EQ(Lire(EnteteImage(1) + bloc).Echec, "");
}

// A count inside a block is bounded by the block's bytes, not by the file's.
TEST_F(RuzDatabaseFormatter, BoundsACountByTheBytesLeftInItsBlock) {
  // The datum reads a string and nothing else, so the four body bytes are taken as the string's
  // count.
  FBase->Eleve->LireUneChaine = true;
  FBase->Eleve->ALire = 0;
  // The string's count reaches into the next block, which holds enough bytes.
  const TLecture lecture = Lire(EnteteImage(2) + BlocDonneeImage("ELEVE", "TRuzEleve", Entier(30)) +
                                BlocDonneeImage("PARAMBASE", "X", ZerosImage(40)));
  // The count of 30 has no character behind it in its own block. The next block could supply them,
  // so a limit taken from the file would have let the read through and filled ChaineLue.
  EXPECT_EQ(lecture.Echec, "Différence de taille écrite et lue de la netdonnee ELEVE");
  EXPECT_EQ(FBase->Eleve->ChaineLue, "");
  // The tag and names of a block are bounded by the file.
  EXPECT_EQ(Lire(EnteteImage(1) + Chaine("DATA") + Entier(0x7FFFFFF0) + Octets{'E'}).Echec,
            "Erreur de lecture du flux");
}

TEST_F(RuzDatabaseFormatter, LooksAnOldObservationBlockUpUnderItsCurrentName) {
  const Octets bloc = BlocDonneeImage("OBSERVATIONPROFESSEURELEVE", "TRuzObservation", {});
  // Only the first part changes, to put the same block on both sides of the change of name.
  const auto version = [](uint32_t AMajeure) {
    return Entier(4) + Entier(static_cast<int32_t>(AMajeure)) + Entier(0) + Entier(0) + Entier(1);
  };
  FBase->InstancierPourVersion(TypeVersion{22, 0, 0, 1}, true);
  TLecture lecture = Lire(EnteteImage(1, version(22)) + bloc);
  EXPECT_EQ(lecture.Echec, "");
  EXPECT_EQ(lecture.Noms, std::vector<std::string>{"OBSERVATIONINDIVIDUELEVE"});
  FBase->InstancierPourVersion(TypeVersion{23, 0, 0, 1}, true);
  lecture = Lire(EnteteImage(1, version(23)) + bloc);
  EXPECT_TRUE(lecture.Noms.empty());
  EXPECT_NE(lecture.Erreurs.find("La netdonnee OBSERVATIONPROFESSEURELEVE"), std::string::npos);
}

TEST_F(RuzDatabaseFormatter, RefusesACutCommandBlock) {
  // The failure message quotes the base's name, so one has to be set first.
  FBase->SetNomBase("base.mrv");
  // Twenty bytes are announced but only seven follow, the counted string NIL.
  const Octets image = EnteteImage(0) + Chaine("CMD") + Entier(20) + Chaine("NIL");
  EXPECT_EQ(Lire(image).Echec, "LireCommande base.mrv : Erreur chargement");
  // A command block holding no command object.
  EXPECT_EQ(Lire(EnteteImage(0) + Chaine("CMD") + Entier(7) + Chaine("NIL")).Echec,
            "LireCommande base.mrv : Erreur chargement");
}

TEST_F(RuzDatabaseFormatter, ReadsTheVersionAloneAndKeepsThePosition) {
  const Octets image = EnteteImage(0);
  TMemoryStream flux;
  flux.Write(image.data(), static_cast<int64_t>(image.size()));
  // A position inside the head: the version has to be read from the start of the stream wherever
  // it stands, and the position put back.
  flux.SetPosition(5);
  TBinaryFormatter binaire(flux);
  TRuzDatabaseFormatter formateur(binaire, KFormatImageEssai);
  TypeVersion version;
  uint8_t produit = 0;
  EXPECT_EQ(formateur.LireVersion(version, produit), 1);
  EXPECT_EQ(version, (TypeVersion{24, 0, 0, 1}));
  EXPECT_EQ(produit, PQS_MORVEX);
  EXPECT_EQ(flux.Position(), 5);
  flux.SetSize(10);
  EXPECT_EQ(formateur.LireVersion(version, produit), -1);
  EXPECT_TRUE(version.Numeros.empty());
}

// A stream on a full disk: it takes no byte.
class TFluxPleinImage : public TMemoryStream {
 public:
  // Reports zero bytes taken instead of throwing, so a writer notices the failure only by checking
  // the count returned.
  int64_t Write(const void*, int64_t) override { return 0; }
};

TEST_F(RuzDatabaseFormatter, ACommandThatCannotBeAppendedRaisesTheCommandWriteFailure) {
  TFluxPleinImage flux;
  TBinaryFormatter binaire(flux);
  TRuzDatabaseFormatter formateur(binaire, KFormatImageEssai);
  formateur.SetContexte(TRef<IContexteSerialisation>(FBase.get()));
  TCommandeModification commande(FBase->DonneesAEcrire().front());
  TRef<IErreur> erreur;
  // The failure must come out as this exception type; an error merely left in erreur would not
  // satisfy the test.
  EXPECT_THROW(formateur.EcrireCommande(commande, erreur), EExceptionEcritureCommande);
  formateur.SetContexte(nullptr);
}

// The skeleton of an image: its heads as read, then one element per block in
// file order, the command blocks as one; the elements cover the file after the
// heads without gap.
TEST_F(RuzDatabaseFormatter, TheSkeletonHoldsEveryBlockInFileOrder) {
  FBase->DonnerEnteteLue("ID", 5, 0);
  // Two command blocks of 14 and 11 bytes, expected as a single element of 25. The bytes 1, 2, 3
  // are no command object, so the skeleton has to go by sizes without reading the commands.
  const Octets commandes = Chaine("CMD") + Entier(3) + Octets{1, 2, 3} + Chaine("CMD") + Entier(0);
  const Octets image = Ecrire() + commandes;
  TMemoryStream flux;
  flux.Write(image.data(), static_cast<int64_t>(image.size()));
  flux.SetPosition(7);
  TBinaryFormatter binaire(flux);
  TRuzDatabaseFormatter formateur(binaire, KFormatImageEssai);
  // The cutter works in pieces of 8 bytes, which gives the expected Empreintes as the size divided
  // by 8, rounded up: the parameter block has 13 bytes and 2 of them, ELEVE has 8 + 9 + 21 + 4 + 4
  // = 46 bytes and 6. The command element has none whatever its size.
  TRef<TDecoupeurDonneesBrutesStandard> decoupeur = Creer<TDecoupeurDonneesBrutesStandard>(8);
  const std::unique_ptr<TSqueletteRuzFichier> squelette =
      formateur.ConstruireSquelette(decoupeur.get());
  EXPECT_EQ(flux.Position(), 7);

  EXPECT_EQ(squelette->FEnteteRuzFichier.Signature, 0x1653);
  EXPECT_EQ(squelette->FEnteteRuzFichier.SousVersionFichier, 3);
  EXPECT_TRUE(squelette->FGestionEnteteRuzBase);
  EXPECT_EQ(squelette->FVersionBase, (TypeVersion{24, 0, 0, 1}));
  EXPECT_EQ(squelette->FProduitEcrivain, PQS_CALVANE);
  EXPECT_EQ(squelette->FEnteteRuzBase.NombreRuzDonnees, 4);
  EXPECT_EQ(squelette->FEnteteRuzBase.IdentifiantBase, "ID");

  using G = TypeGenreElementSquelette;
  const struct {
    const char* Nom;
    G Genre;
    Octets Contenu;
    int32_t Empreintes;
  } attendus[] = {
      {"PARAMETRES", G::GES_ParametresBase, Chaine("PARAM") + Entier(0), 2},
      {"PARAMBASE", G::GES_RuzDonnee, BlocDonneeImage("PARAMBASE", "TDonneeImageEssai", {}), 6},
      {"ELEVE", G::GES_RuzDonnee,
       BlocDonneeImage("ELEVE", "TDonneeImageEssai", {0xAA, 0xBB, 0xCC, 0xDD}), 6},
      {"OBSERVATIONINDIVIDUELEVE", G::GES_RuzDonnee,
       BlocDonneeImage("OBSERVATIONINDIVIDUELEVE", "TDonneeImageEssai", {}), 8},
      {"NOTIFICATIONS", G::GES_RuzDonnee, BlocDonneeImage("NOTIFICATIONS", "TDonneeImageEssai", {}),
       7},
      {"COMMANDES", G::GES_Commandes, commandes, 0},
  };
  ASSERT_EQ(squelette->NombreElements(), std::size(attendus));
  // The heads are no elements; the first one starts after their 76 bytes. The loop then adds up
  // sizes, so a gap or an overlap shows as a wrong FDebut.
  int64_t debut = 4 + 4 + 4 + 16 + 48;
  for (size_t i = 0; i < std::size(attendus); ++i) {
    const TElementSquelette& element = squelette->GetElement(i);
    EXPECT_EQ(element.FNom, attendus[i].Nom);
    EXPECT_EQ(element.FGenre, attendus[i].Genre) << element.FNom;
    EXPECT_EQ(element.FDebut, debut) << element.FNom;
    EXPECT_EQ(
        Octets(image.begin() + element.FDebut, image.begin() + element.FDebut + element.FTaille),
        attendus[i].Contenu)
        << element.FNom;
    EXPECT_EQ(element.GetNombreEmpreintes(), attendus[i].Empreintes) << element.FNom;
    debut += element.FTaille;
  }
  // The last element must end at the end of the file, which rules out trailing bytes that no
  // element covers.
  EXPECT_EQ(debut, static_cast<int64_t>(image.size()));
  EXPECT_EQ(squelette->FTailleEmpreinte, 32);
}

TEST_F(RuzDatabaseFormatter, AnImageThatCannotBeReadGivesNoSkeletonAndKeepsThePosition) {
  const Octets bloc = BlocDonneeImage("ELEVE", "TRuzEleve", {1, 2, 3, 4});
  Octets coupe = EnteteImage(1) + bloc;
  coupe.pop_back();
  // The failures are the same texts that block by block reading gives for the same kinds of
  // damage.
  const struct {
    const char* Nom;
    Octets Image;
    const char* Echec;
  } cas[] = {
      {"SousVersion5", EnteteSousVersion({"", 5, {24, 0, 0, 1}, "", 0}),
       "Erreur lecture Entete Signature inconnue"},
      {"SansParam",
       Octets{0x53, 0x16, 1, 3} + Entier(3) + Entier(4) + Entier(24) + Entier(0) + Entier(0) +
           Entier(1) + EnteteBaseImage(0, 0, "ID") + Chaine("PARAX"),
       "Erreur lecture Entete signature parametres incorrectes"},
      {"BlocCoupe", coupe, "Différence de taille écrite et lue de la netdonnee ELEVE"},
      {"NombreDeBlocs", EnteteImage(2) + bloc,
       "Nombre de tables lues inférieur au nombre de tables écrites"},
  };
  for (const auto& c : cas) {
    TMemoryStream flux;
    flux.Write(c.Image.data(), static_cast<int64_t>(c.Image.size()));
    flux.SetPosition(2);
    TBinaryFormatter binaire(flux);
    TRuzDatabaseFormatter formateur(binaire, KFormatImageEssai);
    try {
      formateur.ConstruireSquelette(nullptr);
      // Without this line an image that is wrongly accepted would pass, since the message is
      // compared only in the handler.
      ADD_FAILURE() << c.Nom << " : accepté";
    } catch (EResultat& e) {
      EXPECT_EQ(Messages(Interroger<IErreur>(e.GetResultat())), c.Echec) << c.Nom;
    }
    // The position is checked outside the try block, since it must be restored when the
    // construction fails.
    EXPECT_EQ(flux.Position(), 2) << c.Nom;
  }
}

class CopieDepuisSquelette : public RuzDatabaseFormatter {
 protected:
  // The copy of FImage through its skeleton, with those kinds and names left out.
  Octets Copier(const TypeGenresElementSquelette& AGenres,
                const std::vector<std::string>& ANomsExclus, const Octets* ASource = nullptr) {
    TMemoryStream flux;
    const Octets& source = ASource ? *ASource : FImage;
    flux.Write(source.data(), static_cast<int64_t>(source.size()));
    flux.SetPosition(3);
    TBinaryFormatter binaire(flux);
    TRuzDatabaseFormatter formateur(binaire, KFormatImageEssai);
    // Made from the first source copied and then kept for the rest of the test. A later call with
    // another source still uses the first skeleton, which the test on short copies needs.
    if (!FSquelette) FSquelette = formateur.ConstruireSquelette(nullptr);
    TMemoryStream cible;
    TBinaryFormatter formateurCible(cible);
    formateur.EcrireDepuisSquelette(*FSquelette, formateurCible, AGenres, ANomsExclus);
    EXPECT_EQ(flux.Position(), 3);
    return Contenu(cible);
  }

  const Octets FTete = Octets{0x53, 0x16, 0x01, 0x03} + Entier(3) + Entier(4) + Entier(24) +
                       Entier(0) + Entier(0) + Entier(1);
  const Octets FParam = Chaine("PARAM") + Entier(0);
  const Octets FBlocParam = BlocDonneeImage("PARAMBASE", "TRuzParam", {});
  const Octets FBlocEleve = BlocDonneeImage("ELEVE", "TRuzEleve", {1, 2, 3, 4});
  const Octets FBlocObservation = BlocDonneeImage("OBSERVATIONINDIVIDUELEVE", "TRuzObs", {});
  const Octets FCommande = Chaine("CMD") + Entier(2) + Octets{7, 7};
  // Built from the members above, which must stay declared before it because members are
  // initialised in declaration order. The identifier is split in two literals since \xE9e would be
  // read as one hexadecimal escape.
  const Octets FImage = FTete +
                        EnteteBaseImage(3, 6,
                                        "Lyc\xE9"
                                        "e") +
                        FParam + FBlocParam + FBlocEleve + FBlocObservation + FCommande;
  // Every kind but the commands, whose bodies here are no command objects.
  const TypeGenresElementSquelette FSansCommandes = {
      TypeGenreElementSquelette::GES_EnteteRuzFichier, TypeGenreElementSquelette::GES_EnteteRuzBase,
      TypeGenreElementSquelette::GES_ParametresBase, TypeGenreElementSquelette::GES_RuzDonnee};
  std::unique_ptr<TSqueletteRuzFichier> FSquelette;
};

TEST_F(CopieDepuisSquelette, CopiesTheWholeFileOrTheKindsAskedWithoutTheTablesLeftOut) {
  using G = TypeGenreElementSquelette;
  // An empty set of kinds asks for everything, so the copy equals the source byte for byte.
  EXPECT_EQ(Copier({}, {}), FImage);
  // Leaving ELEVE out lowers the count from 3 to 2, while flags and identifier stay as read. An
  // unchanged count would make the copy fail the check on the number of blocks.
  const Octets sansEleve = FTete +
                           EnteteBaseImage(2, 6,
                                           "Lyc\xE9"
                                           "e") +
                           FParam + FBlocParam + FBlocObservation + FCommande;
  EXPECT_EQ(Copier({}, {"ELEVE"}), sansEleve);
  // This kind covers the 28 bytes up to the end of the version; the 48-byte base head is a kind of
  // its own.
  EXPECT_EQ(Copier({G::GES_EnteteRuzFichier}, {}), FTete);
  EXPECT_EQ(Copier({G::GES_EnteteRuzBase, G::GES_RuzDonnee}, {"ELEVE"}), EnteteBaseImage(2, 6,
                                                                                         "Lyc\xE9"
                                                                                         "e") +
                                                                             FBlocParam +
                                                                             FBlocObservation);
  // Kinds can be taken without any head, and an excluded table name changes nothing when data
  // blocks are not asked for.
  EXPECT_EQ(Copier({G::GES_ParametresBase, G::GES_Commandes}, {"ELEVE"}), FParam + FCommande);

  // The copy without a table reads as a whole file.
  const TLecture lecture = Lire(Copier(FSansCommandes, {"ELEVE"}));
  EXPECT_EQ(lecture.Echec, "");
  EXPECT_EQ(lecture.Noms, (std::vector<std::string>{"PARAMBASE", "OBSERVATIONINDIVIDUELEVE"}));
}

// Only the blocks really left out lower the count of the copy's head: a name
// that the file does not hold would otherwise make the copy unreadable.
TEST_F(CopieDepuisSquelette, ANameNotInTheFileDoesNotLowerTheCount) {
  // One of the two names is in the file, so the count goes from 3 to 2 and not to 1.
  const Octets copie = Copier({}, {"ELEVE", "ABSENTE"});
  EXPECT_EQ(copie, FTete +
                       EnteteBaseImage(2, 6,
                                       "Lyc\xE9"
                                       "e") +
                       FParam + FBlocParam + FBlocObservation + FCommande);
  EXPECT_EQ(Lire(Copier(FSansCommandes, {"ELEVE", "ABSENTE"})).Echec, "");
}

// A head of an older sub-version is written in the current layout, so that
// the copy reads back.
TEST_F(CopieDepuisSquelette, AnOlderHeadIsCopiedInTheCurrentLayout) {
  const Octets version = Entier(4) + Entier(24) + Entier(0) + Entier(5) + Entier(14);
  // Sub-version 4 carries the two additional integers 77 and 88. The copy is written with
  // sub-version 3, so it drops them and is 8 bytes shorter, while product, version and blocks are
  // unchanged.
  const Octets source = Octets{0x53, 0x16, 0x01, 0x04} + Entier(3) + Entier(77) + Entier(88) +
                        version + EnteteBaseImage(1, 0, "ID") + FParam + FBlocEleve;
  const Octets copie = Copier({}, {}, &source);
  const Octets attendue = Octets{0x53, 0x16, 0x01, 0x03} + Entier(3) + version +
                          EnteteBaseImage(1, 0, "ID") + FParam + FBlocEleve;
  EXPECT_EQ(copie, attendue);
  const TLecture lecture = Lire(copie);
  EXPECT_EQ(lecture.Echec, "");
  EXPECT_EQ(FVersionLue, (TypeVersion{24, 0, 5, 14}));
}

TEST_F(CopieDepuisSquelette, AShortCopyRaisesTheWriteFailure) {
  // Called for its effect: it fills FSquelette from the whole image, which both checks below rely
  // on.
  Copier({}, {});
  // The source lost its last bytes since its skeleton was made.
  Octets coupe = FImage;
  // Removes the two body bytes of the command block and one byte of its size, so the last element
  // of the kept skeleton reaches beyond the end of the source.
  coupe.resize(coupe.size() - 3);
  EXPECT_THROW(Copier({}, {}, &coupe), EExceptionEcritureFichier);
  // A target that takes no byte.
  TMemoryStream flux;
  // The source is whole here, so the failure can only come from the target, which reports zero
  // bytes written.
  flux.Write(FImage.data(), static_cast<int64_t>(FImage.size()));
  TBinaryFormatter binaire(flux);
  TRuzDatabaseFormatter formateur(binaire, KFormatImageEssai);
  TFluxPleinImage plein;
  TBinaryFormatter cible(plein);
  EXPECT_THROW(formateur.EcrireDepuisSquelette(*FSquelette, cible, {}, {}),
               EExceptionEcritureFichier);
}

}  // namespace
}  // namespace calvane
