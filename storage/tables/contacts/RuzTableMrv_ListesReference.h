#pragma once

// The stored forms of small reference lists that refer to no other table:
// "DEPARTEMENT", "DOMAINEPROFESSIONNEL", "COMPAGNIEASSURANCE" and
// "COMMENTAIREORIENTATION".

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/entreprises/TableMrv_DomaineProfessionnel.h"
#include "schooldata/orientation/TableMrv_CommentaireOrientation.h"
#include "storage/tables/RuzXiMrvCopie.h"

namespace calvane {

struct TypeRuzDepartement {
  uint32_t Ident = 0;
  std::string Code;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDepartement, (), (Ident, Code, Libelle))

class TRuzDepartement : public TRuzXiMrvCopie<TXiDepartement, TypeRuzDepartement> {
  CALVANE_CLASSE(TRuzDepartement, TRuzXiMrv)

 public:
  using TRuzXiMrvCopie::TRuzXiMrvCopie;
};

struct TypeRuzDomaineProfessionnel {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDomaineProfessionnel, (), (Ident, Libelle))

class TRuzDomaineProfessionnel
    : public TRuzXiMrvCopie<TXiDomaineProfessionnel, TypeRuzDomaineProfessionnel> {
  CALVANE_CLASSE(TRuzDomaineProfessionnel, TRuzXiMrv)

 public:
  using TRuzXiMrvCopie::TRuzXiMrvCopie;
};

struct TypeRuzCompagnieAssurance {
  uint32_t Ident = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeRuzCompagnieAssurance, (), (Ident, Nom))

class TRuzCompagnieAssurance
    : public TRuzXiMrvCopie<TXiCompagnieAssurance, TypeRuzCompagnieAssurance> {
  CALVANE_CLASSE(TRuzCompagnieAssurance, TRuzXiMrv)

 public:
  using TRuzXiMrvCopie::TRuzXiMrvCopie;
};

struct TypeRuzCommentaireOrientation {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzCommentaireOrientation, (), (Ident, Libelle))

class TRuzCommentaireOrientation
    : public TRuzXiMrvCopie<TXiCommentaireOrientation, TypeRuzCommentaireOrientation> {
  CALVANE_CLASSE(TRuzCommentaireOrientation, TRuzXiMrv)

 public:
  using TRuzXiMrvCopie::TRuzXiMrvCopie;
};

TRuzDepartement RuzDeTable(const TXiDepartement*);

TRuzDomaineProfessionnel RuzDeTable(const TXiDomaineProfessionnel*);

TRuzCompagnieAssurance RuzDeTable(const TXiCompagnieAssurance*);

TRuzCommentaireOrientation RuzDeTable(const TXiCommentaireOrientation*);

}  // namespace calvane
