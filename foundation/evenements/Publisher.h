#pragma once

#include <any>
#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

class TPublisher;

// Segments below the subscriber's node, then the notifier's argument.
using TypeSegments = std::vector<std::string>;

// A subscriber's callback: a function bound to an object; the pair (function,
// object) identifies the subscription.
struct TypeCallbackNotification {
  using TypeFonction = void (*)(void* AObjet, TPublisher& ASender, const TypeSegments& AEvenement,
                                std::any& AArg);
  TypeFonction Fonction = nullptr;
  void* Objet = nullptr;

  // The member function M of AObjet.
  template <auto M, class C>
  static TypeCallbackNotification Methode(C* AObjet) {
    return {&Appeler<M, C>, AObjet};
  }
  friend bool operator==(const TypeCallbackNotification&,
                         const TypeCallbackNotification&) = default;

 private:
  template <auto M, class C>
  static void Appeler(void* AObjet, TPublisher& ASender, const TypeSegments& AEvenement,
                      std::any& AArg) {
    (static_cast<C*>(AObjet)->*M)(ASender, AEvenement, AArg);
  }
};

enum TypeOperation : uint8_t {
  cNotifGenerique,
  cNotifAvantCreation,
  cNotifApresCreation,
  cNotifAvantModification,
  cNotifApresModification,
  cNotifAvantSuppression,
  cNotifApresSuppression
};
BOOST_DESCRIBE_ENUM(TypeOperation, cNotifGenerique, cNotifAvantCreation, cNotifApresCreation,
                    cNotifAvantModification, cNotifApresModification, cNotifAvantSuppression,
                    cNotifApresSuppression)

// The segment that names an operation ("ApresCreation"...).
std::string_view SegmentOperation(TypeOperation AOperation);

inline constexpr std::string_view cEvenementApi = "API";
inline constexpr std::string_view cEvenementMono = "MONO";
inline constexpr std::string_view cEvenementOn = "ON";
inline constexpr std::string_view cEvenementOff = "OFF";
inline constexpr std::string_view cEvenementParamBase = "PARAMBASE";
inline constexpr std::string_view cEvenementXiCS = "XICS";
inline constexpr std::string_view cEvenementApiCoursNormal = "APICoursNormal";
inline constexpr std::string_view cEvenementRessource = "RESSOURCE";
inline constexpr std::string_view cEvenementConseil = "conseil";

// Names of enumeration values, for event segments.
class TQSEvent {
 public:
  TQSEvent() = delete;
  template <class E>
  static std::string NomValeur(E AValeur) {
    return boost::describe::enum_to_string(AValeur, "");
  }
};

// One node per path prefix; it owns its children.
class TNoeudEvenement {
 public:
  TNoeudEvenement(std::string AContenu, TNoeudEvenement* AParent);

  std::string FContenu;
  int32_t FNbDesactivations = 0;
  TNoeudEvenement* FParent;
  int32_t FNiveau;
  int32_t FHashContenu;
  std::vector<std::unique_ptr<TNoeudEvenement>> FSuffixes;
  std::vector<TypeCallbackNotification> FCallbacks;

  TNoeudEvenement* Suffixe(std::string_view ASegment, int32_t AHash) const;
};

// Hash of a segment from its length and its last UTF-16 code units.
int32_t HashSegment(std::string_view ASegment);

// Events are paths of segments; a subscriber on a prefix receives every event
// at or below it, the most specific subscribers first, the root's last.
// Deactivating a node silences everything at and below it; deactivations nest.
// Main thread only.
class TPublisher {
 public:
  TPublisher();
  virtual ~TPublisher();
  TPublisher(const TPublisher&) = delete;
  TPublisher& operator=(const TPublisher&) = delete;

  // False, adding nothing, when the callback is already on that node.
  bool Abonner(const TypeSegments& AChemin, const TypeCallbackNotification& ACallback);
  bool AbonnerATout(const TypeCallbackNotification& ACallback) { return Abonner({}, ACallback); }
  // Removes every occurrence from the deepest existing node of the path.
  bool Desabonner(const TypeSegments& AChemin, const TypeCallbackNotification& ACallback);
  void Notifier(const TypeSegments& AChemin, std::any& AArg);
  void Notifier(const TypeSegments& AChemin) {
    std::any vide;
    Notifier(AChemin, vide);
  }
  void ActivationEvenement(const TypeSegments& AChemin, bool AReactiver);

  const TNoeudEvenement& Racine() const { return *FRacine; }

 private:
  TNoeudEvenement* Trouver(const TypeSegments& AChemin, bool AIgnorerDesactivations) const;
  TNoeudEvenement* Creer(const TypeSegments& AChemin);
  void Ranger(TNoeudEvenement* ANoeud);

  std::unique_ptr<TNoeudEvenement> FRacine;
};

// Adds the "API" events, the "MONO" blocking events and the switch that
// suppresses every event (EvenementsInhibes, answered by the owner).
class TPublisherStd : public TPublisher {
 public:
  virtual bool EvenementsInhibes() = 0;
  virtual void InhiberEvenementsBase();
  virtual void DesinhiberEvenementsBase();

  bool BlocageApi() const { return FCompteurBlocageApi > 0; }

  // "API", the object, then the operation's segment when it is not generic or
  // a number is given, then the number when not 0.
  static TypeSegments EvenementApi(std::string_view ARefObjet, TypeOperation AOperation,
                                   uint32_t ANumeroArticle);
  static TypeSegments EvenementApi(const TypeSegments& ASegments);
  void NotifierApi(std::string_view ARefObjet, TypeOperation AOperation, std::any& AArg,
                   uint32_t ANumeroArticle);
  // cNotifGenerique when no segment matches exactly.
  static TypeOperation QuelleOperation(std::string_view ASegment);
  // 0 when the segment is not an integer.
  static int32_t QuelArticle(std::string_view ASegment);
  static TypeOperation OpEtArticle(const TypeSegments& AEvenement, int32_t& AArticle);
  // Only the outermost transitions notify "MONO"/"ON" and "MONO"/"OFF".
  void BloquerApi();
  void DebloquerApi();

 protected:
  int32_t FCompteurInhibationAffichage = 0;
  int32_t FCompteurBlocageApi = 0;
};

}  // namespace calvane
