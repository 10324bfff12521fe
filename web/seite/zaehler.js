// Counts the menu commands and dialogs that have run to their end, in the body's data-laeufe, so that
// whoever drives the page (its tests) knows when a command that waited for a prompt is done.

export function gelaufen() {
  document.body.dataset.laeufe = String(Number(document.body.dataset.laeufe ?? 0) + 1);
}
