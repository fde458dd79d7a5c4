"""One exchange with the game's automation driver over its standard input and output."""

import json


def exchange(process, request_id, cmd, fields, failure):
    """Writes one request line and returns the answer carrying its id, skipping log lines; raises
    `failure` when the pipe breaks or the game ends before it answers."""
    line = json.dumps({"id": request_id, "cmd": cmd, **fields})
    try:
        process.stdin.write(line + "\n")
        process.stdin.flush()
    except (BrokenPipeError, OSError, ValueError) as error:
        raise failure(str(error)) from error
    while True:
        answer = process.stdout.readline()
        if not answer:
            raise failure("no answer to " + line)
        try:
            reply = json.loads(answer)
        except json.JSONDecodeError:
            continue
        if reply.get("id") == request_id:
            return reply
