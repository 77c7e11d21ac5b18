#pragma once

// The post-read converters that bring the rows of a school base written by
// an older version up to date. Each works on the school base object and
// changes rows only through the base's services, so that every change is
// made like a user's; a service that fails only skips its row, and a base
// that lists no such service is left as it was read.

#include <functional>
#include <memory>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "storage/cadre/RuzBaseMrv.h"

namespace calvane {

class TConvertisseurBaseMrvPostLecture : public TObjetInterfacable,
                                         public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurBaseMrvPostLecture, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  explicit TConvertisseurBaseMrvPostLecture(TBaseXi& ABase) : FBase(ABase) {}

 protected:
  TBaseXi& FBase;
};

// Product 3 bases before 16: the civility and the level without a name,
// which older versions kept, are deleted.
class TConvertisseurSuppressionArticlesVidesObsoletes : public TConvertisseurBaseMrvPostLecture {
  CALVANE_CLASSE(TConvertisseurSuppressionArticlesVidesObsoletes, TConvertisseurBaseMrvPostLecture)

 public:
  // AProduit, AVersion: of the base read.
  TConvertisseurSuppressionArticlesVidesObsoletes(TBaseXi& ABase, uint8_t AProduit,
                                                  TypeVersion AVersion)
      : TConvertisseurBaseMrvPostLecture(ABase),
        FProduit(AProduit),
        FVersion(std::move(AVersion)) {}
  void Executer(TRef<IErreur>& AErreur) override;

 private:
  uint8_t FProduit;
  TypeVersion FVersion;
};

// Five sub-items of the computer-skills certificate move to their competence.
class TConvertisseurSousItemB2ISelonConsignesNov2010 : public TConvertisseurBaseMrvPostLecture {
  CALVANE_CLASSE(TConvertisseurSousItemB2ISelonConsignesNov2010, TConvertisseurBaseMrvPostLecture)

 public:
  using TConvertisseurBaseMrvPostLecture::TConvertisseurBaseMrvPostLecture;
  void Executer(TRef<IErreur>& AErreur) override;
};

// Bases before 24: the national exam reform. Pupils and classes of an exam
// of the users' move to the general series, the exams' links to the
// meta-subjects are made again from the predefined exams alone, the
// predefined exams and meta-subjects take their new labels, and the base no
// longer asks for the update.
class TConvertisseurMiseAJourBrevet2013 : public TConvertisseurBaseMrvPostLecture {
  CALVANE_CLASSE(TConvertisseurMiseAJourBrevet2013, TConvertisseurBaseMrvPostLecture)

 public:
  using TConvertisseurBaseMrvPostLecture::TConvertisseurBaseMrvPostLecture;
  void Executer(TRef<IErreur>& AErreur) override;
};

// Bases before 24.0.5.14: the school-life meta-subject leaves the exams.
class TConvertisseurMiseAJourBrevet2014 : public TConvertisseurBaseMrvPostLecture {
  CALVANE_CLASSE(TConvertisseurMiseAJourBrevet2014, TConvertisseurBaseMrvPostLecture)

 public:
  using TConvertisseurBaseMrvPostLecture::TConvertisseurBaseMrvPostLecture;
  void Executer(TRef<IErreur>& AErreur) override;
};

// Every base: an absence still open when the base is read after the last
// date of its school year ends on the last place of the day before; one read
// during the year gets its report-card half-days computed again.
class TConvertisseurGestionAbsenceEleveOuverte : public TConvertisseurBaseMrvPostLecture {
  CALVANE_CLASSE(TConvertisseurGestionAbsenceEleveOuverte, TConvertisseurBaseMrvPostLecture)

 public:
  using TConvertisseurBaseMrvPostLecture::TConvertisseurBaseMrvPostLecture;
  // The clock of the read; the local time by default.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }
  void Executer(TRef<IErreur>& AErreur) override;

 private:
  std::function<TDateTime()> FMaintenant;
};

// The objects of the converters of this unit, by the names under which the
// school base registers them.
std::vector<TFabriqueConvertisseurPostLecture> FabriquesConvertisseursBaseMrv();

// Declares the labels that the converters give.
void EnregistrerConvertisseursBaseMrv();

}  // namespace calvane
