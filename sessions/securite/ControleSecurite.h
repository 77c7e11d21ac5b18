#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "sessions/reponses/LecteurParametresHttp.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/securite/ConteneurHttpUtilitaires.h"

namespace calvane {

// Spaces 0 to 15, in 16 bits.
using TypeEnsembleEspacesHttp = TEnsemble<uint8_t, 0, 15>;
using TypeEnsembleOngletsHttp = TParametresHttpSessionMrv::TypeEnsembleOnglets;

// One check that runs before a named request: it lets the request go on or raises a security
// exception (EExceptionSecuriteHttpExpiration ends the session, EExceptionSecuriteHttp only
// refuses the call).
class TControleSecurite : public TConteneurHttpUtilitaires {
  CALVANE_CLASSE(TControleSecurite, TConteneurHttpUtilitaires)

 public:
  using TConteneurHttpUtilitaires::TConteneurHttpUtilitaires;
  virtual void Controler(TParametresHttpConsultation& AParametres) = 0;

 protected:
  // Raises when not accepted; the message is the control's class name, then " - " and the
  // detail when there is one.
  void Refuser(bool AAccepte, bool AExpiration, const std::string& ADetail = {}) const;
};

class TControleSecuriteEspacesAutorises : public TControleSecurite {
  CALVANE_CLASSE(TControleSecuriteEspacesAutorises, TControleSecurite)
 public:
  using TControleSecurite::TControleSecurite;
  void SetEspaces(TypeEnsembleEspacesHttp AEspaces) { FEspaces = AEspaces; }
  TypeEnsembleEspacesHttp Espaces() const { return FEspaces; }
  void Controler(TParametresHttpConsultation& AParametres) override;

 private:
  TypeEnsembleEspacesHttp FEspaces;
};

class TControleSecuriteOngletsAutorises : public TControleSecurite {
  CALVANE_CLASSE(TControleSecuriteOngletsAutorises, TControleSecurite)
 public:
  using TControleSecurite::TControleSecurite;
  void SetOnglets(TypeEnsembleOngletsHttp AOnglets) { FOnglets = AOnglets; }
  TypeEnsembleOngletsHttp Onglets() const { return FOnglets; }
  void Controler(TParametresHttpConsultation& AParametres) override;

 private:
  TypeEnsembleOngletsHttp FOnglets;
};

enum class TLectureRessource : uint8_t { Absente, Lue, Illisible };
// The row that an element named after a kind of row (an "Eleve" is a pupil whatever its "G"
// says) designates, decoded as the handlers decode the child of that name: Absente without an
// "N" (the handlers then read no row), Illisible when its "G" names another kind or its "N"
// does not decode.
TLectureRessource LireRessourceNommee(TParametresHttpSession& ASession,
                                      const TElementParametreHttp& AElement, uint8_t AGenre,
                                      uint32_t& ANumero);
// The row that the element's "N" designates in the table of that class name.
TLectureRessource LireNumeroElement(TParametresHttpSession& ASession,
                                    const TElementParametreHttp& AElement,
                                    std::string_view ANomTable, uint32_t& ANumero);

// The call names only people and classes that the user may see, in every form of its
// parameters (XML in any namespace, JSON "donnees"), read by the handlers' own reader;
// "Professeur" nodes sent from the pupils' side are dropped. In the teachers' spaces the named
// pupils, classes and groups are those of the user's teaching. Runs on repeats of a waiting
// call as well: the repeat carries its own signature.
class TControleSecuriteSignatureXml : public TControleSecurite {
  CALVANE_CLASSE(TControleSecuriteSignatureXml, TControleSecurite)
 public:
  using TControleSecurite::TControleSecurite;
  void Controler(TParametresHttpConsultation& AParametres) override;
  // Whether the member (row and kind) may be named in that space by that user.
  bool ControleMembre(uint32_t ANumero, uint8_t AGenre, TypeGenreEspace AGenreEspace,
                      uint32_t AUtilisateur) const;

 private:
  using TConditionRessource = std::function<bool(uint32_t ANumero, uint8_t AGenre)>;
  // Every element named ANom names a row of kind AGenre that meets the condition; one without
  // a row passes only with ASansNumeroAccepte.
  bool ElementsPassent(TParametresHttpConsultation& AParametres,
                       const TLecteurParametresHttp& ALecteur, std::string_view ANom,
                       uint8_t AGenre, const TConditionRessource& ACondition,
                       bool ASansNumeroAccepte = false) const;
  // Every element named ANom whose kind ("G", else AGenreSansG) is one of AGenres names a row
  // that meets the condition.
  bool RessourcesPassent(TParametresHttpConsultation& AParametres,
                         const TLecteurParametresHttp& ALecteur, std::string_view ANom,
                         std::initializer_list<uint8_t> AGenres, int64_t AGenreSansG,
                         const TConditionRessource& ACondition) const;
};

// Write genres of the requests that the write-right control knows.
enum TypeGenreSaisieHttp : int32_t {
  GenreSaisieHttp_SaisieNotes = 1,
  GenreSaisieHttp_SaisieAppreciationsGenerales = 4,
  GenreSaisieHttp_SaisieCahierDeTextes = 5,
  GenreSaisieHttp_SaisieAbsences = 6,
  GenreSaisieHttp_SaisieInformations = 11,
  GenreSaisieHttp_SaisieEvaluations = 19,
  GenreSaisieHttp_SaisieCDTProgressions = 23,
  GenreSaisieHttp_SaisieDossiersVieScolaire = 24,
  GenreSaisieHttp_SaisieSuivisAbsenceRetard = 26,
  GenreSaisieHttp_SaisieAgenda = 28,
  GenreSaisieHttp_SaisieCarnetCorrespondance = 30,
};

// What a write of the correspondence book enters: the day's defect, or a note to the parents.
enum class TypeEntreeCarnet : uint8_t { DefautCarnet, ObservationParents };
// What a roll call's line may say of a pupil, each with its own right.
enum class TypeEntreeAppel : uint8_t { Absence, Retard, PassageInfirmerie };

class TControleSecuriteSaisieAutorisee : public TControleSecurite {
  CALVANE_CLASSE(TControleSecuriteSaisieAutorisee, TControleSecurite)
 public:
  using TControleSecurite::TControleSecurite;
  void SetGenreSaisie(int32_t AGenre) { FGenreSaisie = AGenre; }
  void Controler(TParametresHttpConsultation& AParametres) override;
  // The user's web rights allow that write genre in that space.
  bool SaisieAutorisee(TypeGenreEspace AGenreEspace, uint32_t AUtilisateur) const;
  // The user may enter (or remove) absences or latenesses, or send pupils to the infirmary, on
  // the roll call: a teacher (desktop or phone) whose web rights let him; the other spaces' users
  // as their write right lets them call the roll.
  bool AppelAutorise(TypeGenreEspace AGenreEspace, uint32_t AUtilisateur,
                     TypeEntreeAppel AEntree) const;
  // The user may make that entry of a pupil's correspondence book: a teacher or a staff member
  // whose web rights let him enter the day's defect, or write to the parents.
  bool CarnetAutorise(TypeGenreEspace AGenreEspace, uint32_t AUtilisateur,
                      TypeEntreeCarnet AEntree) const;

 private:
  int32_t FGenreSaisie = 0;
};

class TControleSecuriteIManuelNathan : public TControleSecurite {
  CALVANE_CLASSE(TControleSecuriteIManuelNathan, TControleSecurite)
 public:
  using TControleSecurite::TControleSecurite;
  void Controler(TParametresHttpConsultation& AParametres) override;
};

class TControleSecuriteRecupereMDP : public TControleSecurite {
  CALVANE_CLASSE(TControleSecuriteRecupereMDP, TControleSecurite)
 public:
  using TControleSecurite::TControleSecurite;
  void Controler(TParametresHttpConsultation& AParametres) override;
};

class TControleSecuriteRencontreDesiderata : public TControleSecurite {
  CALVANE_CLASSE(TControleSecuriteRencontreDesiderata, TControleSecurite)
 public:
  using TControleSecurite::TControleSecurite;
  void Controler(TParametresHttpConsultation& AParametres) override;
};

class TControleSecuriteReservationCreneauxLibres : public TControleSecurite {
  CALVANE_CLASSE(TControleSecuriteReservationCreneauxLibres, TControleSecurite)
 public:
  using TControleSecurite::TControleSecurite;
  void Controler(TParametresHttpConsultation& AParametres) override;
};

class TControleSecuriteAccesRencontres : public TControleSecurite {
  CALVANE_CLASSE(TControleSecuriteAccesRencontres, TControleSecurite)
 public:
  using TControleSecurite::TControleSecurite;
  void Controler(TParametresHttpConsultation& AParametres) override;
};

// The controls of one request, run in the order they were added; the first refusal stops
// the request.
class TListeControleSecurite {
 public:
  void AjouterSecurite(TRef<TControleSecurite> AControle);
  void Controler(TParametresHttpConsultation& AParametres);
  size_t Nombre() const { return FControles.size(); }
  TControleSecurite& Controle(size_t AIndice) const { return *FControles.at(AIndice); }

 private:
  std::vector<TRef<TControleSecurite>> FControles;
};

// Base of the request objects: the utilities container with its list of controls.
class TConteneurHttpSecurite : public TConteneurHttpUtilitaires {
  CALVANE_CLASSE(TConteneurHttpSecurite, TConteneurHttpUtilitaires)

 public:
  using TConteneurHttpUtilitaires::TConteneurHttpUtilitaires;
  TListeControleSecurite& ListeControleSecurite() { return FListeControleSecurite; }

 private:
  TListeControleSecurite FListeControleSecurite;
};

}  // namespace calvane
