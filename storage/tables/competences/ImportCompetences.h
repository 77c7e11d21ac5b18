#pragma once

// The import of the national competence reference ("competences.xml"): it
// brings the levels, pillars, level relations, pillar elements, competences
// and sub-items of the school base in line with the file, through the
// competence services, and may delete what the file no longer holds. It runs
// after the read of a base before 21, fills the empty level and pillar
// tables of other bases, and reloads one pillar on request.

#include <cstdint>
#include <set>
#include <string>

#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "storage/tables/competences/FichierCompetences.h"
#include "storage/tables/competences/ServicesCompetences.h"

namespace calvane {

class TBaseXi;

class TImportateurCompetences : public TObjetInterfacable,
                                public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TImportateurCompetences, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  static constexpr const char* kNomConvertisseur = "XMLCompetences";

  // Reads AFichier once (EFileNotFoundException when it is missing).
  // AServices null: the local services on the base's tables.
  TImportateurCompetences(TBaseXi& ABase, const std::string& AFichier,
                          TRef<IServicesCompetences> AServices = {});
  // The file already read.
  TImportateurCompetences(TBaseXi& ABase, TypeFichierCompetences AFichier,
                          TRef<IServicesCompetences> AServices = {});

  // A full import, depth 3, with the current purge flag and sub-item mode 1.
  // Nothing is reported; a failure goes to the load's converter error.
  void Executer(TRef<IErreur>& AErreur) override;

  // Levels, then every pillar, then the purge when asked. Answers the number
  // of pillars of the file. The reference flag is on for its duration.
  int32_t ImporterTout(int32_t AProfondeur, bool APurger, int32_t AModeSousItems);
  // The pillars of that code only, sub-item mode 0, no level, no purge.
  void ImporterPilier(const std::string& ACode, int32_t AProfondeur);
  void ImporterPaliers();

  TBaseXi& Base() const { return FBase; }
  bool AOlderOrdreWins = false;
  // While true, rows that came from the file may be changed and levels
  // created are marked as coming from it.
  bool Reference = false;

 private:
  void ImporterPiliers(const std::string* ACode, int32_t AProfondeur, int32_t AModeSousItems);
  void ImporterRelation(const TypePilierFichierCompetences& APilierFichier, uint32_t APilier,
                        const TypeRelationFichierCompetences& ARelationFichier, int32_t AProfondeur,
                        int32_t AModeSousItems);
  void ImporterElements(const TypeRelationFichierCompetences& ARelationFichier, uint32_t APilier,
                        uint32_t APalier, uint32_t ARelation, bool AReferenceBO,
                        int32_t AProfondeur, int32_t AModeSousItems);
  void ImporterCompetences(const TypeElementFichierCompetences& AElementFichier, uint32_t AElement,
                           uint32_t APilier, uint32_t ARelation, bool AReferenceBO,
                           int32_t AProfondeur, int32_t AModeSousItems);
  void ChargerSousItems(const TypeCompetenceFichierCompetences& ACompetenceFichier,
                        uint32_t ACompetence, uint32_t APilier, bool AReferenceBO);
  void ImporterPaliersAvecServices();
  void Purger();
  void ViderEnsembles(bool AAvecPaliers);
  bool SousItemEvalue(uint32_t ASousItem);

  // The services of one import: those given, else local ones made for it
  // (tables are never kept from one import to the next).
  class TServicesDeLImport;

  TBaseXi& FBase;
  TypeFichierCompetences FFichier;
  TRef<IServicesCompetences> FServicesDonnes;
  TRef<IServicesCompetences> FServices;
  bool FPurger = true;
  std::set<uint32_t> FPaliers;
  std::set<uint32_t> FPiliers;
  std::set<uint32_t> FRelations;
  std::set<uint32_t> FElements;
  std::set<uint32_t> FCompetences;
  std::set<uint32_t> FSousItems;
};

// The post-read conversion of a base before 21: the full import of the
// process-wide importer of the base, when the file could be read.
class TConvertisseurImportCompetences : public TObjetInterfacable,
                                        public virtual IConvertisseurPostLecture {
  CALVANE_CLASSE(TConvertisseurImportCompetences, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)

 public:
  explicit TConvertisseurImportCompetences(TBaseXi& ABase) : FBase(ABase) {}
  void Executer(TRef<IErreur>& AErreur) override;

 private:
  TBaseXi& FBase;
};

// The process-wide importer, bound to one base at a time.
class TImportateurCompetenceFactrory {
 public:
  // The importer of ABase on "competences.xml" of the program's folder (or
  // AFichier when given), made when there is none or the one held belongs to
  // another base; its flags set from the arguments. A failed creation is
  // swallowed: the answer is then the importer held (null when none).
  static TImportateurCompetences* GetImportateurCompetence(TBaseXi& ABase, bool AOlderOrdreWins,
                                                           bool AImportSocleComm,
                                                           const std::string& AFichier = {});
  // Forgets and frees the importer held.
  static void Liberer();
};

// The default rows of the pillars: in an empty table, the levels and the
// whole reference without purge.
class TGestionnaireArticlesInitiauxBaseCompetence : public TGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireArticlesInitiauxBaseCompetence, TGestionnaireArticlesInitiaux)

 public:
  TGestionnaireArticlesInitiauxBaseCompetence(TBaseXi& ABase, std::string AFichier = {})
      : FBase(ABase), FFichier(std::move(AFichier)) {}
  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override;

 private:
  TBaseXi& FBase;
  std::string FFichier;
};

// The default rows of the levels: in an empty table, the levels of the
// reference.
class TGestionnaireArticlesInitiauxPalier : public TGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireArticlesInitiauxPalier, TGestionnaireArticlesInitiaux)

 public:
  TGestionnaireArticlesInitiauxPalier(TBaseXi& ABase, std::string AFichier = {})
      : FBase(ABase), FFichier(std::move(AFichier)) {}
  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override;

 private:
  TBaseXi& FBase;
  std::string FFichier;
};

}  // namespace calvane
