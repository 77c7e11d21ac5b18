#include "foundation/ExceptionSerialisable.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "foundation/Formateur.h"
#include "foundation/ListeMetaInfo.h"

namespace calvane {

THResult EExceptionSerialisable::QueryInterface(const TGUID& iid, void** obj) {
  *obj = nullptr;
  return TrouverInterface(iid, obj) ? S_OK_ : E_NOINTERFACE_;
}

bool EExceptionSerialisable::TrouverInterface(const TGUID& iid, void** obj) {
  return detail::RepondreParmi<IInterface, IFSTout, IAvecMetaInfoClasse>(*this, iid, obj);
}

void EExceptionSerialisable::Serialiser(IFormatter& formateur) {
  formateur.EcrireString(Message());
}

void EExceptionSerialisable::Deserialiser(IFormatter& formateur) {
  std::string message;
  formateur.LireString(message);
  SetMessage(std::move(message));
}

TRef<IMetaInfoClasse> EExceptionSerialisable::GetMetaInfoClasse() {
  TVerrouMetaInfo verrou;
  return TSingletonMetaInfo::GetMetaInfoClasse(&Classe());
}

TRef<IMetaInfoClasse> EExceptionSerialisable::DeclarerMetaInfoClasse(const TClasse& classe,
                                                                     TFabrique fabrique) {
  TVerrouMetaInfo verrou;
  TRef<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(&classe);
  if (!Interroger<IInstanciateur>(metaInfo)) {
    TRef<TInstanciateurExceptionSerialisable> instanciateur =
        Creer<TInstanciateurExceptionSerialisable>(classe, fabrique);
    metaInfo->AjouterExtension(IInstanciateur::IID, instanciateur.get());
  }
  return metaInfo;
}

void EExceptionSerialisableAvecTitre::Serialiser(IFormatter& formateur) {
  EExceptionSerialisable::Serialiser(formateur);
  formateur.EcrireString(FTitre);
}

void EExceptionSerialisableAvecTitre::Deserialiser(IFormatter& formateur) {
  EExceptionSerialisable::Deserialiser(formateur);
  formateur.LireString(FTitre);
}

TRef<IInterface> TInstanciateurExceptionSerialisable::InstancierInterface() {
  std::unique_ptr<EExceptionSerialisable> exception = Instancier();
  if (!exception) return nullptr;
  return TRef<IInterface>(static_cast<IInterface*>(exception.release()));
}

void EnregistrerClassesExceptionSerialisable() {
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionSerialisable>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionSerialisableAvecTitre>();
}

void EcrireException(IFormatter& formateur, const std::exception& exception) {
  if (const auto* serialisable = dynamic_cast<const EExceptionSerialisable*>(&exception)) {
    formateur.EcrireInstance(serialisable, TFSTout{});
    return;
  }
  const auto* message = dynamic_cast<const Exception*>(&exception);
  const EExceptionSerialisable remplacante(message ? message->Message() : exception.what());
  formateur.EcrireInstance(&remplacante, TFSTout{});
}

std::unique_ptr<EExceptionSerialisable> LireException(IFormatter& formateur) {
  std::unique_ptr<EExceptionSerialisable> exception =
      formateur.LireInstance<EExceptionSerialisable>(TFSTout{});
  if (!exception) throw EInvalidCast("Transtypage de classe incorrect");
  return exception;
}

namespace {

std::string TexteErreurSysteme(uint32_t code) {
  char tampon[256];
  // The GNU strerror_r answers its text, in the buffer or not.
  return strerror_r(static_cast<int>(code), tampon, sizeof tampon);
}

// Applies a format of the kind "%0:.8x" / "%1:s" to two arguments: a number and a text.
std::string Formater(std::string_view format, uint32_t code, const std::string& texte) {
  std::string resultat;
  int32_t suivant = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      resultat += format[i];
      continue;
    }
    const size_t debut = i++;
    if (i < format.size() && format[i] == '%') {
      resultat += '%';
      continue;
    }
    auto nombre = [&]() -> int32_t {
      int32_t n = -1;
      while (i < format.size() && format[i] >= '0' && format[i] <= '9')
        n = (n < 0 ? 0 : n * 10) + (format[i++] - '0');
      return n;
    };
    int32_t indice = nombre();
    if (indice >= 0 && i < format.size() && format[i] == ':') {
      ++i;
    } else if (indice >= 0) {  // that number was the width
      i = debut + 1;
      indice = -1;
    }
    if (indice < 0) indice = suivant;
    suivant = indice + 1;
    const bool aGauche = i < format.size() && format[i] == '-';
    if (aGauche) ++i;
    const int32_t largeur = nombre();
    int32_t precision = -1;
    if (i < format.size() && format[i] == '.') {
      ++i;
      precision = std::max(0, nombre());
    }
    if (i >= format.size()) {
      resultat.append(format.substr(debut));
      break;
    }
    const char genre = static_cast<char>(std::tolower(static_cast<unsigned char>(format[i])));
    std::string valeur;
    if (indice == 1 || genre == 's') {
      valeur = indice == 1 ? texte : std::to_string(code);
      if (precision >= 0 && valeur.size() > static_cast<size_t>(precision))
        valeur.resize(static_cast<size_t>(precision));
    } else {
      char chiffres[16];
      if (genre == 'x')
        std::snprintf(chiffres, sizeof chiffres, "%X", code);
      else if (genre == 'u')
        std::snprintf(chiffres, sizeof chiffres, "%u", code);
      else
        std::snprintf(chiffres, sizeof chiffres, "%d", static_cast<int32_t>(code));
      valeur = chiffres;
      const bool negatif = !valeur.empty() && valeur[0] == '-';
      const size_t nbChiffres = valeur.size() - (negatif ? 1 : 0);
      if (precision > 0 && nbChiffres < static_cast<size_t>(precision))
        valeur.insert(negatif ? 1 : 0, static_cast<size_t>(precision) - nbChiffres, '0');
    }
    if (largeur > 0 && valeur.size() < static_cast<size_t>(largeur)) {
      const std::string marge(static_cast<size_t>(largeur) - valeur.size(), ' ');
      valeur = aGauche ? valeur + marge : marge + valeur;
    }
    resultat += valeur;
  }
  return resultat;
}

}  // namespace

Exception ExceptionErreurSysteme(std::string_view format, uint32_t code) {
  return Exception(Formater(format, code, TexteErreurSysteme(code)));
}

Exception ExceptionDerniereErreurSysteme(std::string_view format) {
  return ExceptionErreurSysteme(format, static_cast<uint32_t>(errno));
}

}  // namespace calvane
