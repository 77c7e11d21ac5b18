/*
 * Builds trace lines and appends them to a stream chosen once, at construction: the named file or
 * memory. Paragraph, attribute and formatted traces lead to the plain TracerChaine, which adds the
 * prefixes and margin, writes, then calls the listener. The time-stamp function also stands alone
 * for other tracers.
 */
#include "foundation/texte/Traceur.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/fichiers/Arborescence.h"

namespace calvane {

std::string DateHeureLocaleTrace(bool AAvecSiecleEtMillisecondes) {
  using namespace std::chrono;
  // One clock reading serves both parts, so the seconds and milliseconds belong together. At 7 ms
  // the suffix is ":007".
  auto maintenant = system_clock::now();
  std::time_t t = system_clock::to_time_t(maintenant);
  std::tm tm{};
  localtime_r(&t, &tm);
  char texte[32];
  std::strftime(texte, sizeof(texte),
                AAvecSiecleEtMillisecondes ? "%d/%m/%Y %H:%M:%S" : "%d/%m/%y %H:%M:%S", &tm);
  std::string resultat = texte;
  if (AAvecSiecleEtMillisecondes) {
    auto ms = duration_cast<milliseconds>(maintenant.time_since_epoch()).count() % 1000;
    std::snprintf(texte, sizeof(texte), ":%03d", static_cast<int>(ms));
    resultat += texte;
  }
  return resultat;
}

TCustomTraceur::TCustomTraceur(const std::string& ANomFichier) {
  if (!ANomFichier.empty()) {
    try {
      const bool existe = arborescence::Existe(ANomFichier);
      FStream = std::make_unique<TFileStream>(
          ANomFichier, existe ? TypeOuvertureFichier::Ecriture : TypeOuvertureFichier::Creer,
          TypePartageFichier::RefuserEcriture);
      FStream->Seek(0, TypeOrigineFlux::Fin);
    } catch (const EStreamError&) {
      // Also drops a stream that opened but could not be moved to its end.
      FStream.reset();
    }
  }
  if (!FStream) FStream = std::make_unique<TMemoryStream>();
}

std::string TCustomTraceur::TracerDebutParagraphe(int32_t, const std::string& ANom) {
  return TracerChaine(ANom);
}

std::string TCustomTraceur::TracerChaine(const std::string& ATexte) {
  if (!FActif || ATexte.empty()) return {};
  std::string ligne;
  // Counted even while numbers are hidden, so numbering switched on later continues from the true
  // count.
  ++FLigneCourante;
  if (FAvecNumerosDeLigne) {
    ligne += Formater("[ %5d ] ", {FLigneCourante});
  }
  if (FAvecDateEtHeure) ligne += DateHeureLocaleTrace(false) + " | ";
  if (FIndentation > 0) {
    const std::string marge(static_cast<size_t>(FIndentation) * static_cast<size_t>(FTailleIndent),
                            ' ');
    ligne += marge;
    // Repeats the margin after each CR LF. With indentation 2 and size 2, "a" CR LF "b" gets four
    // spaces before both letters; number and date appear once, in front.
    for (size_t debut = 0;;) {
      size_t fin = ATexte.find("\r\n", debut);
      if (fin == std::string::npos) {
        ligne.append(ATexte, debut);
        break;
      }
      ligne.append(ATexte, debut, fin + 2 - debut);
      ligne += marge;
      debut = fin + 2;
    }
  } else {
    ligne += ATexte;
  }
  ligne += "\r\n";
  // Position 0 means an empty stream, so the UTF-8 mark is not repeated when appending. It is
  // absent from the returned text.
  if (FStream->Position() == 0) FStream->WriteBuffer("\xEF\xBB\xBF");
  FStream->WriteBuffer(ligne);
  if (FOnTraceChangeEvent) FOnTraceChangeEvent(*this, ligne);
  return ligne;
}

std::string TCustomTraceur::TracerChaine(std::string_view AFormat,
                                         std::initializer_list<TArgumentFormat> AArguments) {
  // Formatting comes before the activity test, so a bad format raises even when the tracer is
  // inactive.
  return TracerChaine(Formater(AFormat, AArguments));
}

std::string TCustomTraceur::TracerFinParagraphe(int32_t) {
  return {};
}

std::string TCustomTraceur::TracerAttribut(const std::string& ANom, const std::string& AValeur) {
  return TracerChaine(ANom + " = " + AValeur);
}

}  // namespace calvane
