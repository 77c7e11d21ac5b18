#pragma once

// The graded assessments of a teaching service: date, coefficient, scale,
// statistics, publication and the corrected document.

#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/Guid.h"
#include "foundation/serialisation/InfoTypeGuid.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiFichierExterne;
class TXiService;

struct TypeDevoir {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID;
  uint32_t NumeroService = 0;
  TDateTime DateDevoir = 0;
  uint16_t Coefficient = 0;
  std::string NatureDevoir;
  uint16_t Moyenne = 0;
  uint16_t EcartSup = 0;
  uint16_t EcartInf = 0;
  bool Verrouille = false;
  bool Facultatif = false;
  bool Bonus = false;
  // Whether the assessment came with the last list or period sent; never stored.
  bool EstExtraitListe = false;
  bool EstExtraitPeriode = false;
  std::string Commentaire;
  uint16_t Bareme = 0;
  bool RamenerSur20 = false;
  bool ModificationClient = false;
  TDateTime DateCreation = 0;
  TDateTime DatePublication = 0;
  TDateTime DateOrigine = 0;
  bool APSABrevet = false;
  uint32_t NumeroFichierExterneCorrige = 0;
  std::string LibelleCorrige;
};
BOOST_DESCRIBE_STRUCT(TypeDevoir, (),
                      (Ident, IdentifiantGUID, NumeroService, DateDevoir, Coefficient, NatureDevoir,
                       Moyenne, EcartSup, EcartInf, Verrouille, Facultatif, Bonus, EstExtraitListe,
                       EstExtraitPeriode, Commentaire, Bareme, RamenerSur20, ModificationClient,
                       DateCreation, DatePublication, DateOrigine, APSABrevet,
                       NumeroFichierExterneCorrige, LibelleCorrige))

class TXiDevoir : public TXiMrv<TypeDevoir> {
  CALVANE_CLASSE(TXiDevoir, TXiMrv<TypeDevoir>)

 public:
  static std::unique_ptr<TXiDevoir> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  TXiDevoir(TXiService& AServices, TXiFichierExterne& AFichiers);

  // Every assessment belongs to a service; the corrected document is optional.
  void DeclarerReferencements() override;

  // A fresh identity, no average yet, taken into the lists and the period.
  void InitialiserNouvelArticle(TypeDevoir& AArticle) const override;

  // Row readers: the stated default for a missing row.
  TDateTime GetDateDevoir(uint32_t ADevoir) const;
  uint32_t GetService(uint32_t ADevoir) const;
  uint16_t GetCoefficient(uint32_t ADevoir) const;
  uint16_t GetBareme(uint32_t ADevoir) const;
  bool GetRamenerSur20(uint32_t ADevoir) const;
  bool GetAPSABrevet(uint32_t ADevoir) const;
  uint32_t GetFichierCorrige(uint32_t ADevoir) const;
  // Always for the date 0; otherwise from its publication date on.
  bool EstPublie(uint32_t ADevoir, TDateTime ADate) const;

  // Whether its service shows in the transcript; a group service answers by
  // the last of its children in the class.
  bool EstVisibleDansReleve(uint32_t ADevoir, uint32_t AClasse) const;
  // The service, or one of a subject service's sub-subject services, owns assessments.
  bool ServiceADesDevoirs(uint32_t AService);

  // The service's own assessments, by date.
  std::vector<uint32_t> ListerDevoirsDuService(uint32_t AService);
  int32_t NombreDevoirsDuService(uint32_t AService) {
    return static_cast<int32_t>(ListerDevoirsDuService(AService).size());
  }
  // All assessments by date.
  std::vector<uint32_t> ListerParDate();
  uint32_t ChercherParDateCreation(uint32_t AService, TDateTime ADateCreation);
  // While another assessment of its service has the record's creation time, moves it to the
  // present, or one millisecond on when the clock has not passed it: the stamp steps, nothing
  // waits. The caller writes the record.
  void RendreDateCreationUnique(TypeDevoir& AArticle, uint32_t ADevoir);
  // The clock the creation times are read from, the system's when empty.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }
  TDateTime Maintenant() const;

 private:
  std::function<TDateTime()> FMaintenant;
  TXiService& FServices;
  TXiFichierExterne& FFichiers;
  TIndex* FIndexServiceDate;
  TIndex* FIndexDate;
  TIndex* FIndexExtraits;
  TIndex* FIndexCreation;
  TIndex* FIndexFichier;
};

}  // namespace calvane
