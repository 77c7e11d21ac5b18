/*
 * Lays tokens out one per line by building the whole line before the base writes it, and reads
 * them back byte by byte up to LF.
 */
#include "http/formateurs/FormateurTexte.h"

namespace calvane {

int32_t TFormateurTexte::EcrireJeton(std::string_view ATexte) {
  std::string ligne;
  for (int i = 0; i < FNiveau; ++i) ligne += FUnite;
  ligne += ATexte;
  ligne += "\r\n";
  return TCustomFormateurTexte::EcrireJeton(ligne);
}

int32_t TFormateurTexte::LireJeton(std::string& ATexte) {
  ATexte.clear();
  TStream& flux = *GetFlux();
  int32_t lus = 0;
  char c;
  while (flux.Read(&c, 1) == 1) {
    ++lus;
    if (c == '\n') break;
    // A carriage return counts towards the limit, since it is removed only after the loop. At the
    // end of the stream the result is 0 with an empty text, whereas an empty CR LF line gives 2.
    if (ATexte.size() >= TailleMaxLigne) return EchecLecture();
    ATexte += c;
  }
  if (!ATexte.empty() && ATexte.back() == '\r') ATexte.pop_back();
  if (Encodage() != TypeEncodage::UTF8) ATexte = DecoderTexte(ATexte, Encodage());
  return lus;
}

}  // namespace calvane
