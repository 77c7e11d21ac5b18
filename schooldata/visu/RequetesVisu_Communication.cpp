/*
 * Each method reads one communication row through LigneVisu and renders one of its fields, a null
 * row giving an empty string. Date and comment pass through the shared text helpers, the contact
 * is returned as stored, and the medium needs a second lookup in either the sent letters or the
 * media.
 */
#include "schooldata/visu/RequetesVisu_Communication.h"

#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "schooldata/visu/TextesVisu.h"

namespace calvane {

std::string TRequetesVisuCommunication::DateCommunication(uint32_t ANumero) const {
  const TypeCommunication* communication = LigneVisu(FCommunications, ANumero);
  return communication ? DateSystemeVisu(communication->Date) : std::string();
}

std::string TRequetesVisuCommunication::InterlocuteurCommunication(uint32_t ANumero) const {
  const TypeCommunication* communication = LigneVisu(FCommunications, ANumero);
  return communication ? communication->Interlocuteur : std::string();
}

std::string TRequetesVisuCommunication::CommentaireCommunication(uint32_t ANumero) const {
  const TypeCommunication* communication = LigneVisu(FCommunications, ANumero);
  return communication ? SurUneLigneVisu(communication->Commentaire) : std::string();
}

std::string TRequetesVisuCommunication::MediaCommunication(uint32_t ANumero) const {
  const TypeCommunication* communication = LigneVisu(FCommunications, ANumero);
  if (!communication) return {};
  // The letter number alone picks the branch: once it is non-zero the medium is not consulted, so
  // a letter whose row is missing gives an empty text rather than the medium's label.
  if (communication->NumeroLettreEnvoyee != 0) {
    const TypeLettreEnvoyeeCP* lettre =
        LigneVisu(FLettresEnvoyees, communication->NumeroLettreEnvoyee);
    return lettre ? lettre->LibelleLettreType : std::string();
  }
  const TypeMedia* media = LigneVisu(FMedias, communication->NumeroMedia);
  return media ? media->Libelle : std::string();
}

}  // namespace calvane
