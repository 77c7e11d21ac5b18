#pragma once

#include <cstdint>
#include <string>

#include "foundation/invocation/InvocateurMultiple.h"
#include "foundation/objet/Interface.h"
#include "http/sortant/I_CompteRenduTraitementDecale.h"

namespace calvane {

class TBaseXi;

// What the publisher relay reads and writes of a web session.
struct ISessionNathan : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{D2F7A6C0-31B9-4E84-A5D2-8C0E63B7F914}");
  // Whether the session may use the publisher's services.
  virtual bool GetAutoriseNathan() = 0;
  virtual std::string GetSessionNathan() = 0;
  virtual void SetSessionNathan(const std::string& AIdentifiant) = 0;
  // The key that the relay URL must carry, drawn with the publisher session.
  virtual std::string GetCleRelaisNathan() = 0;
  virtual void SetCleRelaisNathan(const std::string& ACle) = 0;
  virtual uint32_t GetNumeroProfesseur() = 0;

 protected:
  ~ISessionNathan() = default;
};

// What the relay uses of the request analyser; the analyser implements it.
struct IAnalyseRequeteNathan : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{7C1B95E3-A04D-4F26-8B7E-E29A5D0C3F61}");
  // Null when no base is loaded.
  virtual TBaseXi* GetBaseXi() = 0;
  // The application's event manager; may be null.
  virtual TGestionnaireInvocateursMultiples* GetInvocateursApplication() = 0;
  // Records the publisher identifier of the teacher in the base and completes the report;
  // false when the write could not be queued. ABufferSaisie false: there is no pending-entries
  // buffer (nothing was tried).
  virtual bool ModifierIDNathan(uint32_t ANumeroSession, const std::string& AIdNathan,
                                TRef<ICompteRenduTraitementDecale> ACompteRendu,
                                uint32_t ANumeroProfesseur, bool& ABufferSaisie) = 0;

 protected:
  ~IAnalyseRequeteNathan() = default;
};

}  // namespace calvane
