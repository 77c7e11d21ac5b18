#pragma once

// The internship tutors and the responsible persons of the companies.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiCivilite;
class TXiCoordonnees;
class TXiEntreprise;
class TXiFonctionEntreprise;

struct TypeMaitreDeStage {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenoms;
  bool DestinataireBulletin = false;
  bool DestinataireLettre = false;
  bool EstResponsableEntreprise = false;
  bool EstMaitreDeStage = false;
  bool EstExtrait = false;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroCivilite = 0;
  uint32_t NumeroCoordonnees = 0;
  uint32_t NumeroFonctionEntreprise = 0;
  uint32_t NumeroEntreprise = 0;
};
BOOST_DESCRIBE_STRUCT(TypeMaitreDeStage, (),
                      (Ident, Nom, Prenoms, DestinataireBulletin, DestinataireLettre,
                       EstResponsableEntreprise, EstMaitreDeStage, EstExtrait, NumeroAuthentifiant,
                       NumeroAuthentifiantENT, NumeroAuthentifiantCAS, NumeroCivilite,
                       NumeroCoordonnees, NumeroFonctionEntreprise, NumeroEntreprise))

class TXiMaitreDeStage : public TXiMrv<TypeMaitreDeStage> {
  CALVANE_CLASSE(TXiMaitreDeStage, TXiMrv<TypeMaitreDeStage>)

 public:
  TXiMaitreDeStage(TXiCivilite& ACivilites, TXiCoordonnees& ACoordonnees,
                   TXiFonctionEntreprise& AFonctions, TXiEntreprise& AEntreprises);

  void DeclarerReferencements() override;

  // The first tutor of the company with that name and first name: with
  // ATolerant, both trimmed and compared ignoring case and accents, else
  // exactly. 0 when none.
  // The first tutor of the company, in the company's list, who is its
  // responsible; 0 when none is.
  uint32_t ResponsableEntreprise(uint32_t AEntreprise);
  uint32_t MaitreDeStageDeNom(uint32_t ANumeroEntreprise, const std::string& ANom,
                              const std::string& APrenoms, bool ATolerant);

 private:
  TXiCivilite& FCivilites;
  TXiCoordonnees& FCoordonnees;
  TXiFonctionEntreprise& FFonctions;
  TXiEntreprise& FEntreprises;
  TIndex* FIndexEntreprise;
};

void EnregistrerTableMrv_MaitreDeStage(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
