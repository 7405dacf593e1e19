// Files in and out of the page: a chosen or dropped file's bytes, and a
// download of bytes the core made. Nothing leaves the user's machine.
import type { Bytes } from "./core";

export async function bytesOf(file: File): Promise<Bytes> {
  return new Uint8Array(await file.arrayBuffer());
}

export function download(bytes: Bytes, name: string, type = "application/octet-stream"): void {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  // The download has the bytes once it has started; the URL goes soon after.
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

// "league.rom" -> "league"; a name without an extension stays as it is.
export function stem(name: string): string {
  const dot = name.lastIndexOf(".");
  return dot > 0 ? name.slice(0, dot) : name;
}

export function extension(name: string): string {
  const dot = name.lastIndexOf(".");
  return dot > 0 ? name.slice(dot) : "";
}
