#pragma once

// The stored forms of the sectors of activity ("SECTEURDACTIVITE"), with
// the five sectors a new base gets, and of the specialities ("SPECIALITE").
// A deletion converts nothing.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_SecteurDActivite.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzSecteurDActivite {
  uint32_t Ident = 0;
  TypeOrigineCreationSecteurDActivite OrigineCreation = OCSDA_Utilisateur;
  std::string Libelle;
  uint32_t Ordre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSecteurDActivite, (), (Ident, OrigineCreation, Libelle, Ordre))

class TRuzSecteurDActivite : public TRuzXiMrvType<TXiSecteurDActivite, TypeRuzSecteurDActivite> {
  CALVANE_CLASSE(TRuzSecteurDActivite, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzSecteurDActivite& ARuz, TypeSecteurDActivite& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeSecteurDActivite& AArticle, TypeRuzSecteurDActivite& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// The five sectors a new base gets, only in a table that had no row (a base
// that held sectors keeps its own). The sector services are not in this
// program yet: the rows are created in the table directly.
class TGestionnaireArticlesInitiauxSecteurDActivite : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxSecteurDActivite(TXiSecteurDActivite& ATable)
      : FTable(ATable) {}

  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override;

  // "Creer n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  uint32_t SecteurDeLibelle(const std::string& ALibelle) const;

  TXiSecteurDActivite& FTable;
  std::vector<std::string> FJournal;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiSecteurDActivite*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

struct TypeRuzSpecialite {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t IdentOrientation = 0;
  uint32_t IdentSecteurDActivite = 0;
  std::string CodeSpecialite;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSpecialite, (),
                      (Ident, Libelle, IdentOrientation, IdentSecteurDActivite, CodeSpecialite))

class TRuzSpecialite : public TRuzXiMrvGenerique<TXiSpecialite, TypeRuzSpecialite> {
  CALVANE_CLASSE(TRuzSpecialite, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Declares the labels of the default sectors.
void EnregistrerRuzTableMrv_SecteurDActivite();

TRuzSpecialite RuzDeTable(const TXiSpecialite*);

}  // namespace calvane
