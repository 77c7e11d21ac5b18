#include "admin/tests/fuzz/EntreesFuzzAdmin.h"

#include <string>
#include <vector>

#include "admin/messagerie/GestionnaireSMS.h"
#include "admin/pages/LectureJournalEvenements.h"
#include "admin/parametressysteme/EditeurSddl.h"
#include "admin/parametressysteme/ImportCertificats.h"
#include "platform/erreurs/Exception.h"

namespace calvane::fuzz {

namespace {

// A reservation's descriptor, any text: read or refused within its bounds; what is read writes
// back to a text that reads the same rights.
void SddlReservations(std::span<const uint8_t> AOctets) {
  std::vector<TypeDroitPrincipal> droits;
  if (!LireDroitsSddl(Vue(AOctets), droits)) return;
  if (droits.size() > 64) __builtin_trap();
  std::vector<TypeDroitPrincipal> relus;
  if (!LireDroitsSddl(EcrireDroitsSddl(droits), relus)) __builtin_trap();
  std::erase_if(
      droits, [](const TypeDroitPrincipal& ADroit) { return !ADroit.Ecouter && !ADroit.Deleguer; });
  if (relus != droits) __builtin_trap();
}

// A file given to the certificate import: a certificate or a refusal, never more.
void CertificatsImportes(std::span<const uint8_t> AOctets) {
  try {
    const TRef<ICertificat> certificat = LireCertificatImporte(Vue(AOctets));
    if (!certificat || !certificat->GetContexte()) __builtin_trap();
  } catch (const Exception&) {
  }
}

// A server's journal page: read within its bounds or refused whole.
void JournalEvenements(std::span<const uint8_t> AOctets) {
  TypeJournalLu journal;
  if (!LireJournalEvenements(std::string(Vue(AOctets)), journal)) {
    if (!journal.Evenements.empty() || journal.JournalSuivant) __builtin_trap();
    return;
  }
  if (journal.Evenements.size() > KEvenementsJournalMax) __builtin_trap();
  for (const TypeEvenementJournalLu& evenement : journal.Evenements) {
    if (evenement.Statut < -1 || evenement.Statut > 2) __builtin_trap();
    const std::string date = DateJournalAffichee(evenement.Date);
    if (date != "???" && date.size() != 19) __builtin_trap();
  }
}

// A gateway's answer: refused, or read into the table without passing its end.
void ReponsesSMS(std::span<const uint8_t> AOctets) {
  const TypeOptionsSMS options;
  TGestionnaireSMSV30 gestionnaire(options, true);
  std::string flux(Vue(AOctets));
  CrypterFlux(flux);
  try {
    gestionnaire.ChargerReponse(std::move(flux));
  } catch (const Exception&) {
    return;
  }
  CodeRetourServeurSMS code = CRSS_OK;
  std::string texte;
  TypeDateSMS date{};
  if (gestionnaire.LaReponseEstOK(code, texte, date) != (code == CRSS_OK)) __builtin_trap();
  static TypeTabSMS table;
  if (gestionnaire.LireSMS(TypeTabSMS::KNombreMax - 3, table) > TypeTabSMS::KNombreMax)
    __builtin_trap();
}

constexpr TEntreeFuzz KEntrees[] = {
    {"admin_sddl_reservations", SddlReservations},
    {"admin_certificats_importes", CertificatsImportes},
    {"admin_journal_evenements", JournalEvenements},
    {"admin_reponses_sms", ReponsesSMS},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzAdmin() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzAdmin(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
