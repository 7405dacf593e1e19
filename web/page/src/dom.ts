// Small helpers over the page's elements.

// The element of the page with id `id`, which must be of `type`.
export function element<T extends HTMLElement>(id: string, type: new () => T): T {
  const found = document.getElementById(id);
  if (!(found instanceof type)) throw new Error(`the page has no ${type.name} #${id}`);
  return found;
}

// A new element with a text, for lists and tables.
export function make<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  text = "",
  className = "",
): HTMLElementTagNameMap[K] {
  const made = document.createElement(tag);
  if (text) made.textContent = text;
  if (className) made.className = className;
  return made;
}

// A control and its caption, the caption naming it for screen readers.
export function labelled<T extends HTMLElement>(control: T, caption: string, id: string): HTMLLabelElement {
  control.id = id;
  const label = make("label", caption);
  label.htmlFor = id;
  return label;
}

// Shows `text` in a text field as the value stored: typing that differs from
// it is typing not yet stored (field.value !== field.defaultValue).
export function showText(field: HTMLInputElement, text: string): void {
  field.defaultValue = text;
  field.value = text;
}
