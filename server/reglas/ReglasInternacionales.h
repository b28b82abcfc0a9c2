// The rules of the books on international custody, checked where every procedure call passes
// (servidor::RegistreRegla) on the keys the call's writes touched, whatever wrote them: a screen's
// procedure, a generic maintenance procedure under any of its names or one written later.
//
// - No position (custodia..INT_CUSTODIA) nor title (INT_TITULO) is committed beyond what it has
//   (DisponibleInternacional: the one figure the reserving procedures read), none keeps a stored
//   amount below zero, and its annotated amount covers the annotation lines still in force.
// - Every stored line and reservation is above zero at its column's scale: transfer details and
//   receipts, sale instruction lines and faces, sale assignments and position sales, annotation
//   lines and movements, a batch's temporary titles.
// - A sale instruction's face equals its client lines; a batch's temporary titles stay within it.
// - No header (transfer, instruction, annotation, batch, title) is deleted while lines hold it.
// - What a transfer received stays within what it sent, and a transfer not annulled sends only
//   holdings of its sender (so its parties cannot change under it).
// A broken rule undoes the whole call with a Spanish message that names the first key.
#pragma once

namespace procedimientos {

void RegistreReglasInternacionales();

}  // namespace procedimientos
