// The archive-extraction errors as they come back from the data server.

#include <gtest/gtest.h>

#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/serialisation/Flux.h"
#include "services/administration/ErreursExtractionArchive.h"

namespace calvane {
namespace {

// Sends extraction errors through a memory stream and back, pinning both their messages and the
// byte order of the version error. AllerRetour writes a counted object with one formatter,
// rewinds, and reads with a second one, so nothing the writer holds can help the reader. The first
// test uses that path and gets each error back through the IResultat interface. The second calls
// Serialiser and Deserialiser directly on objects of a known class, which lets it look at the raw
// bytes and cut them short.
TRef<IResultat> AllerRetour(TObjetSerialisable& AObjet, std::string* AOctets = nullptr) {
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  ecriture.EcrireObjet(&AObjet, TFSTout::Format());
  if (AOctets) AOctets->assign(flux.Octets());
  flux.SetPosition(0);
  TBinaryFormatter lecture(flux);
  return Interroger<IResultat>(LireObjetCompte(lecture, TFSTout::Format()));
}

TEST(ErreursExtractionArchive, EachErrorIsRebuiltWithItsMessage) {
  // The read in AllerRetour is not told which error class to expect, so the classes are registered
  // before any object is read back.
  EnregistrerErreursExtractionArchive();
  struct Cas {
    TRef<TObjetSerialisable> Erreur;
    std::string Message;
  };
  const Cas cas[] = {
      {Creer<TErreurExtracteurArchiveInconnu>(), "Le contenu du fichier est corrompu"},
      {Creer<TErreurExtracteurArchiveIdent>(),
       "Le contenu de l'archive ne correspond pas à la base courante"},
      {Creer<TErreurExtracteurArchiveNumeroHebergement>(),
       "Le numéro saisi lors de la génération des fichiers  n'est pas compatible avec votre n° "
       "d'hébergement."},
      {Creer<TErreurExtracteurVersionNonSupportee>(TypeVersion{25, 1, 0, 3},
                                                   TypeVersion{24, 2, 0, 7}),
       "Le fichier a été généré avec une version supérieure (25.1.0.3) à celle qui est hébergée "
       "(24.2.0.7).\r\nDemandez à ce que l'on vous installe la dernière version dans « Mon "
       "compte > Changement de version »"},
  };
  for (const Cas& c : cas) {
    const TRef<IResultat> lu = AllerRetour(*c.Erreur);
    // This has to stop the test on a null reference, because the checks below dereference it.
    ASSERT_TRUE(lu) << c.Message;
    EXPECT_EQ(lu->GetMessage(), c.Message);
    EXPECT_TRUE(lu->EstErreur()) << c.Message;
  }
}

// The versions follow the result's own part on the wire and are read back in that order; a
// text cut short raises rather than making up versions.
TEST(ErreursExtractionArchive, TheVersionErrorIsReadInTheOrderItIsWritten) {
  EnregistrerErreursExtractionArchive();
  auto erreur = Creer<TErreurExtracteurVersionNonSupportee>(TypeVersion{25, 1, 0, 3},
                                                            TypeVersion{24, 2, 0, 7});
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  erreur->Serialiser(ecriture, TFSTout::Format());
  const std::string octets(flux.Octets());
  ASSERT_GE(octets.size(), 4u);
  // The explicit length 4 matters: built from the literal alone, the expected string would end at
  // its first zero byte and be empty.
  EXPECT_EQ(octets.substr(0, 4), std::string("\0\0\0\0", 4)) << "no sub-result first";

  flux.SetPosition(0);
  TBinaryFormatter lecture(flux);
  auto lu = Creer<TErreurExtracteurVersionNonSupportee>();
  lu->Deserialiser(lecture, TFSTout::Format());
  EXPECT_EQ(lu->VersionFichier().EnChaine(), "25.1.0.3");
  EXPECT_EQ(lu->VersionHebergee().EnChaine(), "24.2.0.7");

  // Tries each strict prefix, from no byte up to one byte short of the whole. A new target each
  // time keeps values from an earlier partial read out of the next.
  for (size_t taille = 0; taille < octets.size(); ++taille) {
    TMemoryStream court(std::string_view(octets).substr(0, taille));
    TBinaryFormatter lectureCourte(court);
    auto tronque = Creer<TErreurExtracteurVersionNonSupportee>();
    EXPECT_THROW(tronque->Deserialiser(lectureCourte, TFSTout::Format()), std::exception) << taille;
  }
}

}  // namespace
}  // namespace calvane
