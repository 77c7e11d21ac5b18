#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"

namespace calvane {

class TBaseXiMrv;

// The homework a class already has for a target date, as an HTML fragment.
struct TypeResultChargeTravail {
  uint32_t NumeroClasse = 0;
  std::string StrChargeTravail;
};
using TArrayResultChargeTravail = std::vector<TypeResultChargeTravail>;

// The homework load shown to a teacher before giving homework, and the homework of a lesson
// for a date, both as ready-made HTML. It reads the loaded base only. The identifiers given
// to file links ("idDocJoint_<n>") keep counting for the whole life of the object, so that the
// links of several fragments of one page stay distinct. Main thread only.
class TObjChargeTAF : public TObjetInterfacable {
  CALVANE_CLASSE(TObjChargeTAF, TObjetInterfacable)

 public:
  explicit TObjChargeTAF(TBaseXiMrv& ABaseXi);
  ~TObjChargeTAF() override;

  // The homework due on ADate of the entries of the lessons that the timetable ties to the
  // lesson in the week of ADate (the lesson itself included), when the entry's lesson takes
  // place in the entry's first week and shares a week with the tied lesson; each once,
  // ascending. AAjouterNomDuGroupe is always false.
  std::vector<uint32_t> NumerosTAFsCoursPourLaDate(uint32_t ANumeroCours, TDateTime ADate,
                                                   bool& AAjouterNomDuGroupe);
  std::vector<uint32_t> NumerosTAFsCoursPourLaDate(uint32_t ANumeroCours, TDateTime ADate);
  // The HTML list of that homework; empty without homework.
  std::string TAFCoursPourLaDate(uint32_t ANumeroCours, TDateTime ADate,
                                 bool AHrefAvecNumeroArticle);
  // For each class the lesson reaches, the homework the class has for ADateCible, or the
  // text saying it has none. ACoursNEstPasAvecUneClasse tells whether the lesson has more
  // than one class, or any group or class part.
  TArrayResultChargeTravail ChargeTAFPourLaDate(uint32_t ANumeroCours, int32_t ASemaineSelect,
                                                TDateTime ADateCible, bool AHrefAvecNumeroArticle,
                                                bool& ACoursNEstPasAvecUneClasse);

  // The file identifiers given so far, with their document rows.
  const std::map<std::string, uint32_t>& MapIdsDocJoints() const { return FMapIdsDocJoints; }

 private:
  struct TRequetes;

  std::string ConstruireHTML(const std::vector<uint32_t>& ATravaux, bool AAvecListe,
                             bool AHrefAvecNumeroArticle, TDateTime ADateReference);
  std::string LienDocument(uint32_t ADocument, bool AHrefAvecNumeroArticle);
  // The entry of the homework when its lesson exists and takes place in the entry's first
  // week; 0 otherwise.
  uint32_t CahierValideDeTravail(uint32_t ATravail);

  TBaseXiMrv& FBaseXi;
  std::unique_ptr<TRequetes> FRequetes;
  std::map<std::string, uint32_t> FMapIdsDocJoints;
};

// Declares the texts of the homework load.
void EnregistrerObjChargeTAF();

}  // namespace calvane
