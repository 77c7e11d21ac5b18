#include "shared/communication/InterlocuteurDistant.h"

#include <cstring>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/RuzException.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "shared/communication/EntiersCanal.h"

namespace calvane {

namespace {

constexpr std::string_view kRequeteIncorrecte =
    "La requête provenant du processus distant a un format incorrect";

void EcrireGuid(TOctets& AOctets, const TGUID& AGuid) {
  const std::array<uint8_t, 16> octets = AGuid.Octets();
  AOctets.insert(AOctets.end(), octets.begin(), octets.end());
}

TOctets Reponse(uint8_t AMarque, const TOctets& ADonnees) {
  TOctets reponse;
  reponse.reserve(kTailleEnteteReponse + ADonnees.size());
  EcrireEntierCanal(reponse, static_cast<uint32_t>(ADonnees.size()));
  reponse.push_back(AMarque);
  reponse.insert(reponse.end(), 3, 0);
  reponse.insert(reponse.end(), ADonnees.begin(), ADonnees.end());
  return reponse;
}

TOctets OctetsDe(const TMemoryStream& AFlux) {
  const std::string_view octets = AFlux.Octets();
  return TOctets(octets.begin(), octets.end());
}

}  // namespace

TOctets ConstruireRequete(const TGUID& ACleListe, const TGUID& AService, int32_t AMethode,
                          const TOctets& AParametres, const TOctets& AAnnexes) {
  TOctets requete;
  requete.reserve(kTailleEnteteRequete + AParametres.size() + AAnnexes.size());
  EcrireGuid(requete, ACleListe);
  EcrireGuid(requete, AService);
  EcrireEntierCanal(requete, static_cast<uint32_t>(AMethode));
  EcrireEntierCanal(requete, static_cast<uint32_t>(AParametres.size()));
  EcrireEntierCanal(requete, static_cast<uint32_t>(AAnnexes.size()));
  requete.insert(requete.end(), AParametres.begin(), AParametres.end());
  requete.insert(requete.end(), AAnnexes.begin(), AAnnexes.end());
  return requete;
}

bool LireEnteteRequete(const TOctets& ARequete, TGUID& ACleListe, TGUID& AService,
                       int32_t& AMethode) {
  if (ARequete.size() < kTailleEnteteRequete) return false;
  const uint64_t p = LireEntierCanal(ARequete, 36), a = LireEntierCanal(ARequete, 40);
  if (p + a + kTailleEnteteRequete != ARequete.size()) return false;
  ACleListe = TGUID::DepuisOctets(ARequete.data());
  AService = TGUID::DepuisOctets(ARequete.data() + 16);
  AMethode = static_cast<int32_t>(LireEntierCanal(ARequete, 32));
  return true;
}

uint32_t AutorisationsMethodeLocale(const TGUID& AService, int32_t AMethode) {
  const TTableServiceInvocable* table = TRegistreInterfacesInvocables::Trouver(AService);
  if (!table || AMethode < 0 || static_cast<size_t>(AMethode) >= table->Methodes.size()) return 0;
  return table->Methodes[static_cast<size_t>(AMethode)].AutorisationsSpeciales;
}

void TInterlocuteurDistant::InvoquerADistance(const TGUID& ACleListe, const TGUID& AService,
                                              int32_t AMethode, TOctets& AParametres,
                                              TOctets& AAnnexes, uint32_t AFlags, bool AAsynchrone,
                                              TOctets& AResultat) {
  TOctets requete = ConstruireRequete(ACleListe, AService, AMethode, AParametres, AAnnexes);
  AParametres.clear();
  AAnnexes.clear();
  TOctets reponse;
  TransmettreDonnees(requete, AFlags, reponse, AAsynchrone);
  AResultat.clear();
  if (AAsynchrone) return;
  if (reponse.size() < kTailleEnteteReponse || reponse[4] > 1 ||
      LireEntierCanal(reponse, 0) + kTailleEnteteReponse != reponse.size())
    throw Exception(std::string(KReponseDistanteIncorrecte));
  if (reponse[4] == 0) {
    AResultat.assign(reponse.begin() + kTailleEnteteReponse, reponse.end());
    return;
  }
  TMemoryStream flux(
      std::string_view(reinterpret_cast<const char*>(reponse.data()) + kTailleEnteteReponse,
                       reponse.size() - kTailleEnteteReponse));
  TBinaryFormatter formateur(flux);
  formateur.SetContexte(FContexteSerialisation);
  LeverExceptionDistante(formateur);
}

void TInterlocuteurDistant::ExecuterRequete(TOctets& ARequete, TOctets& AReponse) {
  TGUID cle, service;
  int32_t methode = 0;
  if (!LireEnteteRequete(ARequete, cle, service, methode))
    throw Exception(std::string(kRequeteIncorrecte));
  const size_t p = LireEntierCanal(ARequete, 36);
  TOctets parametres(ARequete.begin() + kTailleEnteteRequete,
                     ARequete.begin() + static_cast<std::ptrdiff_t>(kTailleEnteteRequete + p));
  TOctets annexes(ARequete.begin() + static_cast<std::ptrdiff_t>(kTailleEnteteRequete + p),
                  ARequete.end());
  ARequete.clear();
  TOctets resultat;
  try {
    Invoquer(cle, service, methode, parametres, annexes, resultat);
  } catch (const std::exception& e) {
    TMemoryStream flux;
    {
      TBinaryFormatter formateur(flux);
      formateur.SetContexte(FContexteSerialisation);
      EcrireException(formateur, e);
    }
    AReponse = Reponse(1, OctetsDe(flux));
    if (EstArretServeurNecessaire(e)) {
      AReponse.clear();
      throw;
    }
    return;
  }
  AReponse = Reponse(0, resultat);
}

}  // namespace calvane
