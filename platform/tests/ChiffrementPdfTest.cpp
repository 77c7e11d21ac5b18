/*
 * Checks PDF encryption from two sides: the bytes and keys the library returns, and what the
 * outside readers qpdf, pdftotext and pdfinfo make of the files. Tests that need a reader build a
 * PDF, encrypt it, write it into a directory of their own through the fixture, then run a reader
 * on it and compare its exit code or output. PdfAMain supplies a small file whose text and object
 * numbers the tests depend on, so a change there reaches their expected strings and replacements.
 * The hash tests work in memory instead: fixed values pin the single hash, the single hash then
 * serves as the measure for hashes run together, and those for the keys derived in lots.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/dessin/PageEnregistree.h"
#include "platform/pdf/ChiffrementPdf.h"
#include "platform/pdf/ClesPdfR6.h"
#include "platform/pdf/DocumentPdf.h"
#include "platform/processus/ProgrammeLance.h"

// LeakSanitizer looks this hook up by its exact name, hence the C linkage and the place outside
// the namespaces. Leaks whose stack passes through libfontconfig are then not reported, while the
// others still are.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace calvane {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Code stays at -1 when no exit code was obtained, so a check for 0 cannot pass by default.
struct TypeSortieLecteurPdf {
  int Code = -1;
  std::string Sortie;
};

TypeSortieLecteurPdf ExecuterLecteurPdf(const std::vector<std::string>& AArguments) {
  TProgrammeLance programme(AArguments, {});
  TypeSortieLecteurPdf resultat;
  // The wait comes before the output is read, so that Sortie is asked for once the program has
  // ended or the two minutes have run out. An absent exit code becomes -1.
  resultat.Code = programme.AttendreFin(std::chrono::minutes(2)).value_or(-1);
  resultat.Sortie = programme.Sortie();
  return resultat;
}

// Copies by length and not up to a terminator, so zero bytes and bytes above 127 pass through
// unchanged.
std::vector<uint8_t> OctetsPdf(std::string_view ATexte) {
  return std::vector<uint8_t>(ATexte.begin(), ATexte.end());
}

// A file laid out as the drawing library lays them out, its table computed: a catalog, a
// page, a stream whose length is an object after it, a string with escapes and nested
// parentheses, a hexadecimal string, and a document information dictionary.
std::vector<uint8_t> PdfAMain(
    std::string_view AChaine = "(Ligne \\(une\\) (imbriqu\\351e) \\\\ fin)") {
  // These 46 bytes are the whole stream, and object 5 gives their count as its body. Tests look
  // for this exact text after deciphering, and for its absence in the encrypted file.
  const std::string contenu = "BT /F1 12 Tf 72 720 Td (Bonjour chiffre) Tj ET";
  // An object's number is its index plus one: the stream at index 3 is object 4, the strings are
  // object 7 and the information dictionary is object 8. Inserting an entry shifts the references
  // written inside the others, the trailer's, and the numbers the tests pass to qpdf.
  std::vector<std::string> objets = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
      "/Resources << /Font << /F1 6 0 R >> >> >>",
      "<< /Length 5 0 R >>\nstream\n" + contenu + "\nendstream",
      std::to_string(contenu.size()),
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
      "<< /Libelle " + std::string(AChaine) + " /Code <48656C6C6F> /Liste [(a) <62> 1 0 R] >>",
      "<< /Creator (essai) /Producer (ancien) >>"};
  // The second line is a PDF comment of bytes above 127, the customary sign to transfer tools that
  // the file is binary.
  std::string pdf = "%PDF-1.5\n%\xB5\xED\xAE\xFB\n";
  std::vector<size_t> positions;
  for (size_t i = 0; i < objets.size(); ++i) {
    // The offset is taken before the object is appended, since the table must point at the first
    // digit of "N 0 obj".
    positions.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objets[i] + "\nendobj\n";
  }
  const size_t table = pdf.size();
  // Entry 0 is the head of the list of free objects, with generation 65535, so eight objects make
  // a table of nine entries, written "0 9".
  pdf += "xref\n0 " + std::to_string(objets.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t position : positions) {
    char ligne[24];
    // A table entry is exactly 20 bytes, which lets a reader jump to entry N by multiplication: 10
    // digits, a space, 5 digits, a space, the letter n, a space and a newline. The space before
    // the newline is part of that count, and 24 bytes leave room for the terminator.
    std::snprintf(ligne, sizeof(ligne), "%010zu 00000 n \n", position);
    pdf += ligne;
  }
  // Size is the highest object number plus one, here 9, and startxref gives the offset of the word
  // xref recorded before the table was appended.
  pdf += "trailer\n<< /Size " + std::to_string(objets.size() + 1) +
         " /Root 1 0 R /Info 8 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
  return OctetsPdf(pdf);
}

// Gives each test a directory of its own for the files that the outside readers open by path, and
// removes it with its contents afterwards.
class ChiffrementPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name of the running test is part of the path, so two tests of this fixture do not write
    // into the same directory.
    FDossier =
        fs::temp_directory_path() /
        ("chiffrement-pdf-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(FDossier);
  }
  void TearDown() override { fs::remove_all(FDossier); }

  // The stream is closed when the function returns, so the bytes are flushed before a reader is
  // started on the returned path. Binary mode matters because a translated newline would shift the
  // offsets in the table. A second call with the same name replaces the file.
  std::string Ecrire(const std::vector<uint8_t>& AOctets, const std::string& ANom) {
    const fs::path chemin = FDossier / ANom;
    std::ofstream fichier(chemin, std::ios::binary);
    fichier.write(reinterpret_cast<const char*>(AOctets.data()),
                  static_cast<std::streamsize>(AOctets.size()));
    return chemin.string();
  }

  fs::path FDossier;
};

TEST_F(ChiffrementPdfTest, UnFichierDeLaBibliothequeDeDessinSOuvreAvecSesDeuxMotsDePasse) {
  TPageEnregistree page({4960, 7016}, {21000, 29700});
  {
    // The inner scope destroys the canvas before EcrirePdf takes the page it drew on.
    std::unique_ptr<TCanvas> canvas = page.CreerCanvas();
    canvas->Font.Nom = "DejaVu Sans";
    canvas->Font.Hauteur = -120;
    canvas->TextOut(600, 600, "Bulletin de Zoé Dupont");
  }
  const std::vector<uint8_t> dessin = EcrirePdf({{&page, 595, 842}});
  TypeProtectionPdf protection;
  protection.MotDePasseProprietaire = "PROPRIO2345";
  // The accented letter and the euro sign take several bytes each in UTF-8, so this password also
  // checks that the library and the readers hash the same bytes.
  protection.MotDePasseUtilisateur = "Mot dé passe € 2026";
  const TypeClesPdfR6 cles = DeriverClesPdfR6(protection);
  // The drawing library's own file takes the quick way, not the general writer.
  const std::optional<std::vector<uint8_t>> chiffre =
      ChiffrerPdfR6(dessin, {"Producteur", "Auteur", "Année 2026"}, cles);
  ASSERT_TRUE(chiffre.has_value());
  const std::string chemin = Ecrire(*chiffre, "dessin.pdf");

  const TypeSortieLecteurPdf controle = ExecuterLecteurPdf(
      {"/usr/bin/qpdf", "--password=" + protection.MotDePasseUtilisateur, "--check", chemin});
  EXPECT_EQ(controle.Code, 0) << controle.Sortie;
  EXPECT_THAT(controle.Sortie, HasSubstr("No syntax or stream encoding errors found"));
  EXPECT_THAT(controle.Sortie, HasSubstr("R = 6"));
  // qpdf says which of the two passwords matched, which shows that the owner entry works by itself
  // and not through the user password.
  const TypeSortieLecteurPdf proprietaire =
      ExecuterLecteurPdf({"/usr/bin/qpdf", "--password=PROPRIO2345", "--show-encryption", chemin});
  EXPECT_THAT(proprietaire.Sortie, HasSubstr("Supplied password is owner password"));
  // One digit away from the owner password, and neither password of the file, so opening must
  // fail.
  const TypeSortieLecteurPdf faux =
      ExecuterLecteurPdf({"/usr/bin/qpdf", "--password=PROPRIO2346", "--check", chemin});
  EXPECT_NE(faux.Code, 0);
  EXPECT_THAT(faux.Sortie, HasSubstr("invalid password"));

  // With a user password set, a reader given none must be refused. The tests that leave the user
  // password alone open their files without giving one.
  const TypeSortieLecteurPdf sans = ExecuterLecteurPdf({"/usr/bin/pdftotext", chemin, "-"});
  EXPECT_NE(sans.Code, 0);
  const TypeSortieLecteurPdf texte = ExecuterLecteurPdf(
      {"/usr/bin/pdftotext", "-upw", protection.MotDePasseUtilisateur, chemin, "-"});
  EXPECT_EQ(texte.Code, 0) << texte.Sortie;
  EXPECT_THAT(texte.Sortie, HasSubstr("Bulletin de Zoé Dupont"));
  const TypeSortieLecteurPdf infos =
      ExecuterLecteurPdf({"/usr/bin/pdfinfo", "-upw", protection.MotDePasseUtilisateur, chemin});
  // pdfinfo pads its labels into a column, so the patterns accept a run of spaces after the colon.
  EXPECT_THAT(infos.Sortie, ::testing::ContainsRegex("Producer: +Producteur\n"));
  EXPECT_THAT(infos.Sortie, ::testing::ContainsRegex("Author: +Auteur\n"));
  EXPECT_THAT(infos.Sortie, ::testing::ContainsRegex("Title: +Année 2026\n"));
  // The drawing library's own entries stay, deciphered as they were.
  EXPECT_THAT(infos.Sortie, ::testing::ContainsRegex("CreationDate: +[A-Z][a-z]{2} "));
  EXPECT_THAT(infos.Sortie, ::testing::ContainsRegex("Pages: +1\n"));
}

TEST_F(ChiffrementPdfTest, LesChainesEtLesFluxSeDechiffrentALIdentique) {
  TypeProtectionPdf protection;
  protection.MotDePasseProprietaire = "AB23CD45EF";
  const std::optional<std::vector<uint8_t>> chiffre =
      ChiffrerPdfR6(PdfAMain(), {"P", "A", {}}, DeriverClesPdfR6(protection));
  ASSERT_TRUE(chiffre.has_value());
  const std::string texteChiffre(chiffre->begin(), chiffre->end());
  // Looks at the raw encrypted bytes: the first phrase comes from the stream and the second from a
  // string of object 7, so both kinds of content are shown to be enciphered.
  EXPECT_THAT(texteChiffre, Not(HasSubstr("Bonjour chiffre")));
  EXPECT_THAT(texteChiffre, Not(HasSubstr("imbriqu")));
  const std::string chemin = Ecrire(*chiffre, "main.pdf");
  const TypeSortieLecteurPdf controle = ExecuterLecteurPdf({"/usr/bin/qpdf", "--check", chemin});
  EXPECT_EQ(controle.Code, 0) << controle.Sortie;
  EXPECT_THAT(controle.Sortie, HasSubstr("No syntax or stream encoding errors found"));

  const TypeSortieLecteurPdf objet =
      ExecuterLecteurPdf({"/usr/bin/qpdf", "--show-object=7", chemin});
  // The octal escape \351 of the source comes back as the single byte E9, and qpdf escapes the
  // nested parentheses that the source left bare. The literal is cut after \xE9 because a
  // hexadecimal escape runs on through the next hexadecimal digit and would swallow the letter e.
  EXPECT_THAT(objet.Sortie, HasSubstr("/Libelle (Ligne \\(une\\) \\(imbriqu\xE9"
                                      "e\\) \\\\ fin)"))
      << objet.Sortie;
  // qpdf prints the hexadecimal string 48656C6C6F in its literal form, as it does <62>, shown as
  // (b) in the list. The reference 1 0 R in that list is not a string and must come through as it
  // was.
  EXPECT_THAT(objet.Sortie, HasSubstr("/Code (Hello)"));
  EXPECT_THAT(objet.Sortie, HasSubstr("/Liste [ (a) (b) 1 0 R ]"));
  const TypeSortieLecteurPdf flux =
      ExecuterLecteurPdf({"/usr/bin/qpdf", "--show-object=4", "--filtered-stream-data", chemin});
  EXPECT_EQ(flux.Sortie, "BT /F1 12 Tf 72 720 Td (Bonjour chiffre) Tj ET");
  const TypeSortieLecteurPdf infos =
      ExecuterLecteurPdf({"/usr/bin/qpdf", "--show-object=8", chemin});
  // The dictionary is merged, not replaced: Creator, which the caller does not supply, is kept,
  // while the old Producer gives way to the new one.
  EXPECT_THAT(infos.Sortie, HasSubstr("/Creator (essai)"));
  EXPECT_THAT(infos.Sortie, HasSubstr("/Producer (P)"));
  EXPECT_THAT(infos.Sortie, Not(HasSubstr("ancien")));
}

TEST_F(ChiffrementPdfTest, LesDroitsSuiventLImpressionDemandee) {
  struct TypeCas {
    TypeImpressionPdf Impression;
    const char* Basse;
    const char* Haute;
  };
  // The levels are nested: high resolution implies low resolution, so there is no case with high
  // allowed and low refused.
  const TypeCas cas[] = {
      {TypeImpressionPdf::ipAucune, "print low resolution: not allowed",
       "print high resolution: not allowed"},
      {TypeImpressionPdf::ipBasseResolution, "print low resolution: allowed",
       "print high resolution: not allowed"},
      {TypeImpressionPdf::ipHauteResolution, "print low resolution: allowed",
       "print high resolution: allowed"},
  };
  for (const TypeCas& c : cas) {
    TypeProtectionPdf protection;
    protection.MotDePasseProprietaire = "PROPRIO";
    protection.Impression = c.Impression;
    // FinaliserPdf is given the protection itself, not derived keys, so this path covers the
    // derivation as well as the writing. The same file name is reused and overwritten at each
    // turn.
    const std::vector<uint8_t> pdf = FinaliserPdf(PdfAMain(), {"P", "A", {}}, &protection);
    const std::string chemin = Ecrire(pdf, "droits.pdf");
    const TypeSortieLecteurPdf droits =
        ExecuterLecteurPdf({"/usr/bin/qpdf", "--show-encryption", chemin});
    EXPECT_THAT(droits.Sortie, HasSubstr(c.Basse)) << static_cast<int>(c.Impression);
    EXPECT_THAT(droits.Sortie, HasSubstr(c.Haute));
    // These four rights do not depend on the print level and must read the same in all three
    // cases. Extraction for accessibility stays open while general extraction is refused.
    EXPECT_THAT(droits.Sortie, HasSubstr("extract for accessibility: allowed"));
    EXPECT_THAT(droits.Sortie, HasSubstr("extract for any purpose: not allowed"));
    EXPECT_THAT(droits.Sortie, HasSubstr("modify anything: not allowed"));
    EXPECT_THAT(droits.Sortie, HasSubstr("modify document assembly: not allowed"));
  }
}

// The same password is derived twice, so a difference can only come from the fresh random part. U
// and O are 48 bytes: 32 of hash, then two salts of 8. Comparing from byte 32 looks at the salts
// alone.
TEST_F(ChiffrementPdfTest, ChaqueDerivationTireSaCleEtSesSels) {
  TypeProtectionPdf protection;
  protection.MotDePasseProprietaire = "MEME";
  const TypeClesPdfR6 premiere = DeriverClesPdfR6(protection);
  const TypeClesPdfR6 seconde = DeriverClesPdfR6(protection);
  EXPECT_NE(premiere.CleFichier, seconde.CleFichier);
  EXPECT_NE(premiere.U, seconde.U);
  EXPECT_NE(premiere.O, seconde.O);
  // The salts follow the hash in U and O.
  EXPECT_FALSE(std::equal(premiere.U.begin() + 32, premiere.U.end(), seconde.U.begin() + 32));
  EXPECT_FALSE(std::equal(premiere.O.begin() + 32, premiere.O.end(), seconde.O.begin() + 32));
}

TEST_F(ChiffrementPdfTest, LeHachageNeLitQueLesCentVingtSeptPremiersOctets) {
  const uint8_t sel[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::string long127(127, 'x');
  // The password here is 132 bytes long, and its last five must have no effect. The next check
  // uses 126 bytes against 127, which shows that the cut does not come too early and that byte 127
  // still counts.
  EXPECT_EQ(HacherMotDePassePdfR6(long127 + "suite", sel, {}),
            HacherMotDePassePdfR6(long127, sel, {}));
  EXPECT_NE(HacherMotDePassePdfR6(long127.substr(1), sel, {}),
            HacherMotDePassePdfR6(long127, sel, {}));
  const uint8_t autreSel[8] = {1, 2, 3, 4, 5, 6, 7, 9};
  EXPECT_NE(HacherMotDePassePdfR6("a", sel, {}), HacherMotDePassePdfR6("a", autreSel, {}));
}

// Writes the high half of each byte first, giving 64 characters: 0xA1 gives index 10, the letter
// a, then index 1, the digit 1.
std::string Hexadecimal(const std::array<uint8_t, 32>& AOctets) {
  std::string hexa;
  for (uint8_t octet : AOctets) {
    const char chiffres[] = "0123456789abcdef";
    hexa += chiffres[octet >> 4];
    hexa += chiffres[octet & 0xF];
  }
  return hexa;
}

// The 48 bytes of U that the owner's hashes of reference take.
std::string UDeReference() {
  std::string u;
  // The values run 3, 8, 13 up to 238 at i = 47, so all 48 differ and a byte dropped or moved
  // changes the input of the hash. From i = 25 they exceed 127, hence the cast to char.
  for (int i = 0; i < 48; ++i) u.push_back(static_cast<char>((i * 5 + 3) % 256));
  return u;
}

TEST_F(ChiffrementPdfTest, LeHachageDonneLesValeursDeReference) {
  // Computed apart, from the hash's definition, with the command-line cipher and digests.
  const uint8_t sel[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  const std::string u = UDeReference();
  // U is empty for a user password's hash and holds the 48 bytes for an owner's, because the
  // owner's hash also covers U.
  struct TCas {
    std::string MotDePasse;
    std::string U;
    std::string Attendu;
  };
  const std::vector<TCas> cas{
      {"élève 7", "", "a14e8bd3fb0a4bd32a0faa73913909ebd7163104480ae29a799ba65b9204fb23"},
      {"PROPRIO2345", u, "a73f2ba3b3715ae533250747c2f5122cf0233f122305c154d5a318605c6f9c10"},
      {"", "", "8d1efb4f1bdbb651341704c2139de4f6be05d6d4609af56916b21646ed74825c"}};
  // Through the interleaved cipher and through the library's alone.
  for (const bool entrelace : {true, false}) {
    for (const TCas& unCas : cas) {
      // The last argument only chooses the cipher path, so both settings are held to the same
      // expected value.
      const std::array<uint8_t, 32> hache =
          HacherMotDePassePdfR6(unCas.MotDePasse, sel, unCas.U, entrelace);
      EXPECT_EQ(Hexadecimal(hache), unCas.Attendu)
          << unCas.MotDePasse << (entrelace ? " entrelacé" : "");
    }
  }
}

TEST_F(ChiffrementPdfTest, LesHachagesCoteACoteSontCeuxDeChacunSeul) {
  // A derivation runs several hashes' rounds together, each round's digests side by side:
  // every hash must come out as it does alone (its values of reference pinned above), whatever
  // digests the rounds of the others pick.
  const std::string u = UDeReference();
  // Three salts that differ in their last byte alone, 8, 9 and 10. Crossed with the five passwords
  // below they give 15 hashes.
  std::vector<std::array<uint8_t, 8>> sels;
  for (uint8_t graine = 0; graine < 3; ++graine)
    sels.push_back({1, 2, 3, 4, 5, 6, 7, static_cast<uint8_t>(8 + graine)});
  const std::vector<std::pair<std::string, std::string>> motsDePasse{
      {"élève 7", ""}, {"PROPRIO2345", u}, {"", ""}, {std::string(127, 'z'), u}, {"b", ""}};
  // Each entry takes a pointer into sels, so sels is filled beforehand and must neither grow nor
  // go away while the entries are in use.
  std::vector<TypeMotDePassePdfR6> ensemble;
  for (const std::array<uint8_t, 8>& sel : sels)
    for (const auto& [motDePasse, unU] : motsDePasse)
      ensemble.push_back({motDePasse, sel.data(), unU});
  // The measure for the grouped runs: each hash computed alone with the library's cipher, in the
  // order of ensemble, so that index c means the same password and salt in both lists.
  std::vector<std::array<uint8_t, 32>> seuls;
  for (const TypeMotDePassePdfR6& motDePasse : ensemble)
    seuls.push_back(
        HacherMotDePassePdfR6(motDePasse.MotDePasse, motDePasse.Sel, motDePasse.U, false));
  // Fewer hashes than lanes, as many (their rounds enciphered piece by piece as they are
  // digested, unless all four digests are SHA-384 or SHA-512), then more than run at once, then
  // all through the library's cipher.
  const std::vector<std::pair<size_t, bool>> ensembles{
      {3, true}, {4, true}, {ensemble.size(), true}, {ensemble.size(), false}};
  for (const auto& [nombre, entrelace] : ensembles) {
    // Takes the first entries, 3, 4 or all 15, which keeps their indices aligned with seuls.
    const std::vector<TypeMotDePassePdfR6> partie(ensemble.begin(), ensemble.begin() + nombre);
    const std::vector<std::array<uint8_t, 32>> haches = HacherMotsDePassePdfR6(partie, entrelace);
    // Stops the test on a wrong count, since the loop below indexes the result up to nombre.
    ASSERT_EQ(haches.size(), nombre);
    for (size_t c = 0; c < nombre; ++c)
      EXPECT_EQ(haches[c], seuls[c])
          << nombre << " ensemble, le " << c << "e" << (entrelace ? " entrelacé" : "");
  }
}

// The file key that AEnveloppe (UE or OE) holds under AHache, deciphered as a reader does.
std::array<uint8_t, 32> CleDeLEnveloppe(const std::array<uint8_t, 32>& AHache,
                                        const std::array<uint8_t, 32>& AEnveloppe) {
  std::array<uint8_t, 32> cle{};
  const uint8_t zero[16] = {};
  EVP_CIPHER_CTX* contexte = EVP_CIPHER_CTX_new();
  int ecrits = 0;
  // EXPECT is used because a fatal ASSERT cannot appear in a function that returns a value. It
  // also lets a failed step go on to the release of the context.
  EXPECT_EQ(EVP_DecryptInit_ex(contexte, EVP_aes_256_cbc(), nullptr, AHache.data(), zero), 1);
  // The envelope is exactly two AES blocks with no padding. With padding left on, the update would
  // hold back the last block and fill only 16 of the 32 bytes; with it off, no final call is
  // needed.
  EVP_CIPHER_CTX_set_padding(contexte, 0);
  EXPECT_EQ(EVP_DecryptUpdate(contexte, cle.data(), &ecrits, AEnveloppe.data(), 32), 1);
  EVP_CIPHER_CTX_free(contexte);
  return cle;
}

TEST_F(ChiffrementPdfTest, LesClesDUnLotSeVerifientParLesMotsDePasseDeChacun) {
  // A lot's hashes run together, each owner's beginning as its user's validation hash ends, in
  // the places of the hashes ended before: U and O of each protection must be its own passwords'
  // hashes over its own salts (O over its own U), and UE and OE must give its file key.
  const std::vector<TypeProtectionPdf> protections = [] {
    std::vector<TypeProtectionPdf> liste(6);
    // Each pair is the user password, then the owner password. The lengths vary on purpose: empty,
    // one character, exactly 127 bytes, and 140 bytes, which is beyond what the hash reads. The
    // hashes sharing a lot are therefore not alike.
    const std::vector<std::pair<std::string, std::string>> motsDePasse{
        {"", "PROPRIO0001"},         {"élève 7", "PROPRIO0002"}, {std::string(140, 'u'), "B"},
        {"", std::string(127, 'o')}, {"x", "PROPRIO0005"},       {"", "PROPRIO0006"}};
    for (size_t i = 0; i < liste.size(); ++i)
      std::tie(liste[i].MotDePasseUtilisateur, liste[i].MotDePasseProprietaire) = motsDePasse[i];
    return liste;
  }();
  // One protection alone, two, then all six, each lot being a prefix of the list so that index i
  // designates the same passwords throughout.
  for (const size_t taille : {size_t{1}, size_t{2}, protections.size()}) {
    const std::vector<TypeProtectionPdf> lot(protections.begin(), protections.begin() + taille);
    const std::vector<TypeClesPdfR6> cles = DeriverClesPdfR6(lot);
    ASSERT_EQ(cles.size(), taille);
    for (size_t i = 0; i < taille; ++i) {
      const TypeClesPdfR6& cle = cles[i];
      // The owner's hashes cover U whole, its salts included, so U must be final before either of
      // them is computed.
      const std::string_view u(reinterpret_cast<const char*>(cle.U.data()), cle.U.size());
      // Bytes 32 to 39 are the validation salt. Hashing the password with it must reproduce the
      // first 32 bytes of the same entry, which is how a reader recognises a password.
      const std::array<uint8_t, 32> validationUtilisateur =
          HacherMotDePassePdfR6(lot[i].MotDePasseUtilisateur, cle.U.data() + 32, {});
      const std::array<uint8_t, 32> validationProprietaire =
          HacherMotDePassePdfR6(lot[i].MotDePasseProprietaire, cle.O.data() + 32, u);
      const std::string quoi =
          "lot de " + std::to_string(taille) + ", protection " + std::to_string(i);
      EXPECT_TRUE(
          std::equal(validationUtilisateur.begin(), validationUtilisateur.end(), cle.U.begin()))
          << quoi;
      EXPECT_TRUE(
          std::equal(validationProprietaire.begin(), validationProprietaire.end(), cle.O.begin()))
          << quoi;
      // Bytes 40 to 47 are the key salt. The hash made with it is not stored but serves as the AES
      // key that opens UE, and the owner's side does the same with OE. Both envelopes must yield
      // the one file key.
      EXPECT_EQ(
          CleDeLEnveloppe(
              HacherMotDePassePdfR6(lot[i].MotDePasseUtilisateur, cle.U.data() + 40, {}), cle.UE),
          cle.CleFichier)
          << quoi;
      EXPECT_EQ(
          CleDeLEnveloppe(
              HacherMotDePassePdfR6(lot[i].MotDePasseProprietaire, cle.O.data() + 40, u), cle.OE),
          cle.CleFichier)
          << quoi;
    }
  }
}

// ChiffrerPdfR6 handles only the layout it knows and answers with an empty optional for the rest,
// leaving the caller free to take the general writer.
TEST_F(ChiffrementPdfTest, UneAutreDispositionVaAuCasGeneral) {
  const std::vector<uint8_t> octets = PdfAMain();
  const std::string sain(octets.begin(), octets.end());
  // Each call starts from a fresh copy of sain, so the alterations do not add up from case to
  // case.
  const auto remplacer = [&sain](std::string_view ADe, std::string_view AVers) {
    std::string texte = sain;
    // Only the first occurrence is replaced: "4 0 obj" is the heading of object 4, and "xref\n0 9"
    // is the table, ahead of startxref. If the text is not found, replace throws
    // std::out_of_range, so a change in PdfAMain cannot let a case run unaltered.
    texte.replace(texte.find(ADe), ADe.size(), AVers);
    return texte;
  };
  struct TypeCas {
    const char* Nom;
    std::string Pdf;
  };
  // In the wrong number case, entry 4 of the table leads to an object that calls itself 9. The
  // table covers numbers 0 to 8, so an information dictionary numbered 9 is the first one outside
  // it and 12 lies further out. Edits to the trailer come after the table and leave the offsets of
  // the objects valid.
  const std::vector<TypeCas> cas = {
      {"vide", ""},
      {"pas un PDF", "Bonjour"},
      {"sans table", sain.substr(0, sain.find("xref"))},
      {"mise à jour", remplacer("/Root 1 0 R", "/Root 1 0 R /Prev 9")},
      {"déjà protégé", remplacer("/Root 1 0 R", "/Root 1 0 R /Encrypt 9 0 R")},
      {"numéro faux", remplacer("4 0 obj", "9 0 obj")},
      {"longueur au-delà", remplacer("<< /Length 5 0 R >>", "<< /Length 99999 >>  ")},
      {"sans fin de flux", remplacer("endstream", "finstream")},
      {"chaîne ouverte", remplacer("(a)", "(a ")},
      {"hexadécimal faux", remplacer("<62>", "<6Z>")},
      {"table hors fichier", remplacer("startxref\n", "startxref\n9")},
      {"table démesurée", remplacer("xref\n0 9", "xref\n0 900000")},
      {"informations au bout de la table", remplacer("/Info 8 0 R", "/Info 9 0 R")},
      {"informations hors table", remplacer("/Info 8 0 R", "/Info 12 0 R")},
  };
  TypeProtectionPdf protection;
  protection.MotDePasseProprietaire = "PROPRIO";
  const TypeClesPdfR6 cles = DeriverClesPdfR6(protection);
  for (const TypeCas& c : cas)
    EXPECT_FALSE(ChiffrerPdfR6(OctetsPdf(c.Pdf), {"P", "A", {}}, cles).has_value()) << c.Nom;
  // Nested beyond the bound is refused, not followed.
  const std::string profond =
      remplacer("/Liste [(a)", "/Liste [" + std::string(100, '[') + "(a)" + std::string(100, ']'));
  EXPECT_FALSE(ChiffrerPdfR6(OctetsPdf(profond), {"P", "A", {}}, cles).has_value());
}

TEST_F(ChiffrementPdfTest, LeCasGeneralProtegeAussi) {
  // A file without a table: the general writer rebuilds it and protects it all the same.
  const std::vector<uint8_t> octets = PdfAMain();
  std::string pdf(octets.begin(), octets.end());
  // The objects stay byte for byte, but the table, startxref and the Info entry are gone. Only
  // Root tells the writer where the document begins.
  pdf = pdf.substr(0, pdf.find("xref")) + "trailer\n<< /Root 1 0 R >>\n%%EOF\n";
  TypeProtectionPdf protection;
  protection.MotDePasseProprietaire = "PROPRIO";
  const std::string chemin =
      Ecrire(FinaliserPdf(OctetsPdf(pdf), {"P", "A", {}}, &protection), "general.pdf");
  const TypeSortieLecteurPdf chiffrement =
      ExecuterLecteurPdf({"/usr/bin/qpdf", "--show-encryption", chemin});
  EXPECT_THAT(chiffrement.Sortie, HasSubstr("R = 6"));
  // No user password was set, so pdftotext opens the file without one, and finding the text shows
  // that the rebuilt file still deciphers.
  const TypeSortieLecteurPdf texte = ExecuterLecteurPdf({"/usr/bin/pdftotext", chemin, "-"});
  EXPECT_EQ(texte.Code, 0) << texte.Sortie;
  EXPECT_THAT(texte.Sortie, HasSubstr("Bonjour chiffre"));
}

}  // namespace
}  // namespace calvane
