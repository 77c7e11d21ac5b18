#include "foundation/texte/Traceur.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace calvane {

std::string DateHeureLocaleTrace(bool aAvecSiecleEtMillisecondes) {
  using namespace std::chrono;
  auto maintenant = system_clock::now();
  std::time_t t = system_clock::to_time_t(maintenant);
  std::tm tm{};
  localtime_r(&t, &tm);
  char texte[32];
  std::strftime(texte, sizeof(texte),
                aAvecSiecleEtMillisecondes ? "%d/%m/%Y %H:%M:%S" : "%d/%m/%y %H:%M:%S", &tm);
  std::string resultat = texte;
  if (aAvecSiecleEtMillisecondes) {
    auto ms = duration_cast<milliseconds>(maintenant.time_since_epoch()).count() % 1000;
    std::snprintf(texte, sizeof(texte), ":%03d", static_cast<int>(ms));
    resultat += texte;
  }
  return resultat;
}

TCustomTraceur::TCustomTraceur(const std::string& aNomFichier) {
  if (!aNomFichier.empty()) {
    try {
      struct stat infos;
      const bool existe = ::stat(aNomFichier.c_str(), &infos) == 0;
      FStream = std::make_unique<TFileStream>(
          aNomFichier, existe ? TypeOuvertureFichier::Ecriture : TypeOuvertureFichier::Creer,
          TypePartageFichier::RefuserEcriture);
      FStream->Seek(0, TypeOrigineFlux::Fin);
    } catch (const EStreamError&) {
      FStream.reset();
    }
  }
  if (!FStream) FStream = std::make_unique<TMemoryStream>();
}

std::string TCustomTraceur::TracerDebutParagraphe(int32_t, const std::string& aNom) {
  return TracerChaine(aNom);
}

std::string TCustomTraceur::TracerChaine(const std::string& aTexte) {
  if (!FActif || aTexte.empty()) return {};
  std::string ligne;
  ++FLigneCourante;
  if (FAvecNumerosDeLigne) {
    ligne += Formater("[ %5d ] ", {FLigneCourante});
  }
  if (FAvecDateEtHeure) ligne += DateHeureLocaleTrace(false) + " | ";
  if (FIndentation > 0) {
    const std::string marge(static_cast<size_t>(FIndentation) * static_cast<size_t>(FTailleIndent),
                            ' ');
    ligne += marge;
    for (size_t debut = 0;;) {
      size_t fin = aTexte.find("\r\n", debut);
      if (fin == std::string::npos) {
        ligne.append(aTexte, debut);
        break;
      }
      ligne.append(aTexte, debut, fin + 2 - debut);
      ligne += marge;
      debut = fin + 2;
    }
  } else {
    ligne += aTexte;
  }
  ligne += "\r\n";
  if (FStream->Position() == 0) FStream->WriteBuffer("\xEF\xBB\xBF");
  FStream->WriteBuffer(ligne);
  if (FOnTraceChangeEvent) FOnTraceChangeEvent(*this, ligne);
  return ligne;
}

std::string TCustomTraceur::TracerChaine(std::string_view aFormat,
                                         std::initializer_list<TArgumentFormat> aArguments) {
  return TracerChaine(Formater(aFormat, aArguments));
}

std::string TCustomTraceur::TracerFinParagraphe(int32_t) {
  return {};
}

std::string TCustomTraceur::TracerAttribut(const std::string& aNom, const std::string& aValeur) {
  return TracerChaine(aNom + " = " + aValeur);
}

}  // namespace calvane
