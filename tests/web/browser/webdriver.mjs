// A W3C WebDriver client over plain HTTP with node's fetch: the few commands the tests send to
// WebKitGTK's WebKitWebDriver, each answered with its value or thrown as its error.
export class WebDriverSession {
  constructor(base, id) {
    this.base = base;
    this.id = id;
  }

  static async start(base, capabilities = {}) {
    const { sessionId } = await request(base, 'POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    return new WebDriverSession(base, sessionId);
  }

  send(method, path, body) {
    return request(this.base, method, `/session/${this.id}${path}`, body);
  }

  // Runs the body of a function in the page, async: its last argument is the callback.
  executeAsync(script, args = []) {
    return this.send('POST', '/execute/async', { script, args });
  }

  actions(actions) {
    return this.send('POST', '/actions', { actions });
  }

  end() {
    return this.send('DELETE', '');
  }
}

async function request(base, method, path, body) {
  const answer = await fetch(base + path, {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await answer.text();
  let reply;
  try {
    reply = JSON.parse(text);
  } catch {
    throw new Error(`WebDriver ${method} ${path} answered ${answer.status}: ${text}`);
  }
  const value = reply.value ?? null;
  if (!answer.ok || value?.error)
    throw new Error(`WebDriver ${method} ${path}: ${value?.error ?? answer.status}: ${value?.message ?? text}`);
  return value;
}
