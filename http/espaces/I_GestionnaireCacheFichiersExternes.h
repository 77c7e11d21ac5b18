#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/Interface.h"
#include "http/espaces/TypeCompteRenduActionFichierExterne.h"

namespace calvane {

BOOST_DESCRIBE_ENUM(TypeCompteRenduActionFichierExterne, CRFEX_OK, CRFEX_ErreurIndetermine,
                    CRFEX_FichierInexistant, CRFEX_FichierVerrouille,
                    CRFEX_FichierDesynchroniseBase, CRFEX_ErreurCopieFlux, CRFEX_ArticleInexistant,
                    CRFEX_ErreurCreationRepertoire, CRFEX_ErreurRenommageFichierPhysique,
                    CRFEX_ErreurSuppressionFichierPhysique)

// The server's copy of the external files of a loaded base, kept in step with
// the data server's; the base answers it.
struct IGestionnaireCacheFichiersExternes : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{F621DE06-3C13-4CC2-B046-EB62A825036A}");
  // The answer of one download request: the file's Ident, the download's
  // session, the data server's result and the bytes of the chunk.
  virtual void SurReceptionFlux(uint32_t AIdent, const std::string& AGuidSession,
                                TypeCompteRenduActionFichierExterne ACompteRendu,
                                const std::vector<uint8_t>& AFlux) = 0;
  // Raises the priority of a queued file (by row number); 2 means wanted now.
  virtual void ChangerPriorite(uint32_t ANumeroFichier, uint32_t APriorite) = 0;
  virtual bool JournalActif() = 0;
  // Shows the journal, when it is open.
  virtual void DeclencherJournal() = 0;

 protected:
  ~IGestionnaireCacheFichiersExternes() = default;
};

}  // namespace calvane
