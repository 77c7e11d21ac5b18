/*
 * Carries what happens in a server to its journals, as a small hierarchy of events told apart by a
 * kind. The kind is set at construction, so a journal can test Genre() before it casts to the
 * derived class. Events about a request hold a reference to its connection, and the two interfaces
 * at the end are what receives events and trigger traces.
 */
#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/Interface.h"
#include "http/echanges/I_ConnexionHttp.h"

namespace calvane {

// Four kinds are set by the classes below; the others have to be passed to the constructor of
// TEvenementHttp or TEvenementConnexion.
enum class TypeGenreEvenementHttp : uint8_t {
  GEH_Activation,
  GEH_ErreurActivation,
  GEH_Desativation,
  GEH_LigneEnteteLue,
  GEH_EnteteRequete,
  GEH_DonneesRequete,
  GEH_Reponse,
  GEH_LogICS,
};

// What the servers hand to their journals.
class TEvenementHttp {
 public:
  explicit TEvenementHttp(TypeGenreEvenementHttp AGenre) : FGenre(AGenre) {}
  // Events are destroyed through a pointer to this base, so the virtual destructor is what
  // releases the strings and references of derived ones.
  virtual ~TEvenementHttp() = default;
  TypeGenreEvenementHttp Genre() const { return FGenre; }

 private:
  TypeGenreEvenementHttp FGenre;
};

class TEvenementConnexion : public TEvenementHttp {
 public:
  TEvenementConnexion(TypeGenreEvenementHttp AGenre, TRef<IConnexionHttp> AConnexion)
      : TEvenementHttp(AGenre), FConnexion(std::move(AConnexion)) {}
  // Dereferences without a test, so the event must be built with a connection.
  IConnexionHttp& Connexion() const { return *FConnexion; }

 private:
  TRef<IConnexionHttp> FConnexion;
};

class TReceptionEnteteRequeteHttp : public TEvenementConnexion {
 public:
  explicit TReceptionEnteteRequeteHttp(TRef<IConnexionHttp> AConnexion)
      : TEvenementConnexion(TypeGenreEvenementHttp::GEH_EnteteRequete, std::move(AConnexion)) {}
};

class TReceptionDonneesRequeteHttp : public TEvenementConnexion {
 public:
  // The reference is copied to the base, not moved, because the next initializer still reads the
  // body through it. The body is stored as a string of the event's own.
  explicit TReceptionDonneesRequeteHttp(TRef<IConnexionHttp> AConnexion)
      : TEvenementConnexion(TypeGenreEvenementHttp::GEH_DonneesRequete, AConnexion),
        FPostedDataBuffer(AConnexion->GetCorps()) {}
  const std::string& PostedDataBuffer() const { return FPostedDataBuffer; }

 private:
  std::string FPostedDataBuffer;
};

class TEnvoiReponseHttp : public TEvenementConnexion {
 public:
  // The header text is optional; left out, Entete() returns an empty string.
  explicit TEnvoiReponseHttp(TRef<IConnexionHttp> AConnexion, std::string AEntete = {})
      : TEvenementConnexion(TypeGenreEvenementHttp::GEH_Reponse, std::move(AConnexion)),
        FEntete(std::move(AEntete)) {}
  const std::string& Entete() const { return FEntete; }

 private:
  std::string FEntete;
};

class TEvenementICS : public TEvenementHttp {
 public:
  explicit TEvenementICS(std::string AMessage)
      : TEvenementHttp(TypeGenreEvenementHttp::GEH_LogICS), FMessage(std::move(AMessage)) {}
  const std::string& GetMessage() const { return FMessage; }

 private:
  std::string FMessage;
};

// A journal fed by a server's events.
struct IJournalHttp : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{7C3E5B1A-4F0D-4E8B-9A51-2D6C8E0F3B47}");
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AActif) = 0;
  virtual bool AccepteEvenement(const TEvenementHttp& AEvenement) = 0;
  // Called only after AccepteEvenement has returned true. The event is freed once the journals
  // have seen it, so a journal must copy what it keeps.
  virtual void EnregistrerEvenement(const TEvenementHttp& AEvenement) = 0;
};

// The journal of what triggers the server's documents.
struct ITraceTriggerDocument : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2E8F4A6C-1B3D-4C5E-8F70-9A1B2C3D4E5F}");
  virtual void TracerDeclencheur(const std::string& ATexte, IConnexionHttp& AConnexion) = 0;
};

}  // namespace calvane
