#pragma once

// The stored form of the table "MAITREDESTAGE": the internship tutors and the
// contacts of the companies, their accounts and contact details. A row read
// from a file or made by a replayed creation is marked extracted. Bases of
// this product below 22 knew tutors only.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzMaitreDeStageCVLAvant22_0_0 {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenoms;
  bool DestinataireLettre = false;
  bool DestinataireBulletin = false;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  uint32_t IdentCivilite = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentEntreprise = 0;
  uint32_t IdentFonctionEntreprise = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMaitreDeStageCVLAvant22_0_0, (),
                      (Ident, Nom, Prenoms, DestinataireLettre, DestinataireBulletin,
                       IdentAuthentifiant, IdentAuthentifiantENT, IdentAuthentifiantCAS,
                       IdentCivilite, IdentCoordonnees, IdentEntreprise, IdentFonctionEntreprise))

struct TypeRuzMaitreDeStage {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenoms;
  bool DestinataireLettre = false;
  bool DestinataireBulletin = false;
  bool EstResponsableEntreprise = false;
  bool EstMaitreDeStage = false;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  uint32_t IdentCivilite = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentEntreprise = 0;
  uint32_t IdentFonctionEntreprise = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMaitreDeStage, (),
                      (Ident, Nom, Prenoms, DestinataireLettre, DestinataireBulletin,
                       EstResponsableEntreprise, EstMaitreDeStage, IdentAuthentifiant,
                       IdentAuthentifiantENT, IdentAuthentifiantCAS, IdentCivilite,
                       IdentCoordonnees, IdentEntreprise, IdentFonctionEntreprise))

class TRuzMaitreDeStage : public TRuzXiMrvType<TXiMaitreDeStage, TypeRuzMaitreDeStage> {
  CALVANE_CLASSE(TRuzMaitreDeStage, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzMaitreDeStage& ARuz, TypeMaitreDeStage& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeMaitreDeStage& AArticle, TypeRuzMaitreDeStage& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzMaitreDeStageCVLAvant22_0_0
    : public TRuzXiMrvTypeAncien<TXiMaitreDeStage, TypeRuzMaitreDeStageCVLAvant22_0_0> {
  CALVANE_CLASSE(TRuzMaitreDeStageCVLAvant22_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzMaitreDeStageCVLAvant22_0_0& ARuz, TypeMaitreDeStage& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

TRuzXi* InstancierTableStockee(const TXiMaitreDeStage*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
