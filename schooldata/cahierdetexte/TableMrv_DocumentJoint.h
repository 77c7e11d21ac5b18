#pragma once

// The documents a teacher attaches to the homework book.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/fichiers/LienExterne.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiFichierExterne;
class TXiProfesseur;

struct TypeDocumentJoint {
  uint32_t Ident = 0;
  TypeLienExterne LienExterne;
  uint32_t NumeroProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeDocumentJoint, (), (Ident, LienExterne, NumeroProfesseur))

class TXiDocumentJoint : public TXiMrv<TypeDocumentJoint> {
  CALVANE_CLASSE(TXiDocumentJoint, TXiMrv<TypeDocumentJoint>)

 public:
  static std::unique_ptr<TXiDocumentJoint> CreerDansBase(TBaseXi& ABase);
  TXiDocumentJoint(TXiProfesseur& AProfesseurs, TXiFichierExterne& AFichiers);

  void DeclarerReferencements() override;

  // A copy of what the document is; a cleared record (an address) when missing.
  TypeLienExterne LienExterne(uint32_t ADocument) const;
  // The document exists and is a stored file.
  bool EstFichier(uint32_t ADocument) const { return LienExterne(ADocument).EstFichier(); }
  static bool EstFichierEnregistrement(const TypeDocumentJoint& ADocument) {
    return ADocument.LienExterne.EstFichier();
  }
  // The teacher's documents, by label.
  std::vector<uint32_t> DocumentsDeProfesseur(uint32_t AProfesseur);
  // The folder of the teacher's stored files, relative to the store: his Ident and a
  // backslash. Raises EExceptionArticleInexistant for a missing teacher.
  std::string RepertoireDeProfesseur(uint32_t AProfesseur) const;

 private:
  TXiProfesseur& FProfesseurs;
  TXiFichierExterne& FFichiers;
  TIndex* FIndexProfesseur;
  TIndex* FIndexFichier;
};

}  // namespace calvane
