#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "services/mail/HorodatageLotsCourriers.h"
#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TCustomTraceur;
class TListeUtilitaires;
struct IRequetesEspacesBase;

// "RecupererInfosConnexion": a parent or a pupil who forgot the password. Step 1 takes an
// e-mail address; when exactly one account of the space has it, a security key and the login
// are mailed with the school's mail settings. Step 3 takes the key back with the new password
// (under the installation's RSA key) within fifteen minutes and forwards the password to the
// data server; the poll that follows gives the data server's answer. A session issues one key;
// a wrong or expired key, a busy data server or the answer closes the recovery. Each step
// writes one line of the journal "RecupMdp". The recovery's state lives in the session; main
// thread only.
class TRequeteHttpRecupererInfosConnexion : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpRecupererInfosConnexion, TRequeteHttpConsultation)

 public:
  // Sends one mail to the address; true when it went out. The tracer gets the SMTP exchange.
  using TypeEnvoiCourrier =
      std::function<bool(const std::string& ADestinataire, const std::string& AObjet,
                         const std::string& ACorps, TCustomTraceur& ATraceur)>;
  // Fills the bytes with random ones.
  using TypeTirage = std::function<void(uint8_t* AOctets, size_t ATaille)>;

  static constexpr double KDureeValiditeCle = 15.0 / (24 * 60);

  TRequeteHttpRecupererInfosConnexion(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires,
                                      IRequetesEspacesBase& ARequetes,
                                      const THorlogeSessions& AHorloge,
                                      TypeEnvoiCourrier AEnvoi = {}, TypeTirage ATirage = {});

  void Traiter(TParametresHttpConsultation& AParametres) override;
  void TraiterAttente(TParametresHttpConsultation& AParametres) override;

  // The mail of the application's name and version with the school's settings, the main
  // loop pumped while the mail server answers.
  // AHorodatage tells the batches of one sender apart.
  static bool EnvoyerAvecParametresEtablissement(THorodatageLotsCourriers& AHorodatage,
                                                 const std::string& ADestinataire,
                                                 const std::string& AObjet,
                                                 const std::string& ACorps,
                                                 TCustomTraceur& ATraceur);

 private:
  void EtapeAdresse(TParametresHttpConsultation& AParametres, const std::string& ACourriel,
                    bool& AMailEnvoye, std::string& ATrace);
  void EtapeCode(TParametresHttpConsultation& AParametres, const boost::json::object& ADonnee,
                 bool& AMotDePasseValide);

  TListeUtilitaires& FUtilitaires;
  IRequetesEspacesBase& FRequetes;
  const THorlogeSessions& FHorloge;
  // The stamps of the mails this page sends, for as long as the base serves it.
  THorodatageLotsCourriers FHorodatageCourriers;
  TypeEnvoiCourrier FEnvoi;
  TypeTirage FTirage;
};

// A security key: 15 characters drawn from the 62 letters and digits in groups of four, "-"
// after each group, and a check character that closes the last group.
std::string GenererCleSecurite(const TRequeteHttpRecupererInfosConnexion::TypeTirage& ATirage);

// What a line of the journal "RecupMdp" tells.
struct TypeLigneRecupMdp {
  TDateTime Date = 0;
  std::string IP;
  uint32_t Session = 0;
  uint32_t Compte = 0;
  std::string Espace;
  uint32_t Etape = 0;
  bool MailEnvoye = false;
  // 0: no key issued.
  TDateTime DateCle = 0;
  bool MotDePasseValide = false;
  bool Cloturee = false;
  bool Reussie = false;
  // The SMTP exchange after a sent mail, without the message.
  std::string Trace;
};
// <Recup D="..." IP="..." .../><Erreur><![CDATA[...]]></Erreur></Recup>, attributes escaped and
// a "]]>" of the trace split across two sections.
std::string LigneJournalRecupMdp(const TypeLigneRecupMdp& ALigne);

}  // namespace calvane
